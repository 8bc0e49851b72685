#pragma once

#include "resources/downloads/RequestErorr.h"
#include "resources/versions/ResVO.h"

namespace motte {

/// Downloads single resources ahead of their use, on the background download thread. The outcome is the completion or
/// the error event of the record's name, sent with the `ResManager` as its instance. Main thread only.
class DownLoadDynResComponent : public Object {
 public:
  /// A file that is there already is announced at once.
  void DownLoadAsset(const Ref<ResVO>& resVO);
  static std::string GetUrl(const ResVO& resVO);

  // What the download thread and the write worker call.
  void OnComplete(const Ref<ResVO>& resVO, const std::string& fileName);
  void OnProgress(const Ref<ResVO>& /*resVO*/) {}
  void OnError(const Ref<ResVO>& resVO, const RequestErorr& error);
  void DecompressCallBack(const std::string& fileName, const Ref<ResVO>& resVO);
  void DecompressErrorBack(const std::string& fileName, const Ref<ResVO>& resVO);
};

}  // namespace motte
