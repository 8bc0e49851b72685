#pragma once

#include "host/core/OrderedMap.h"
#include "resources/downloads/DownRequest.h"
#include "resources/downloads/ResCompleteVO.h"

namespace motte {

/// Downloads a set of resources and has the write worker install them. The next file starts when the last one is
/// written. After a failure it starts nothing more, and never reaches its end. Main thread only.
class DownQueuest : public Object {
 public:
  /// Called after each file. There is no request when there was nothing to fetch.
  using CompleteFunc = Callback<void(const Ref<ResCompleteVO>& complete, const Ref<DownRequest>& request)>;
  using ProgressFunc = DownRequest::ProcessFunction;
  using ErrorFunc = DownRequest::ErrorFunction;

  /// Forgets every request. Those under way are given up, and nothing more is heard of them.
  void Destroy();
  void Init() { Destroy(); }

  /// `ip` is the server's base address. The manifest comes last, so that it never names a bundle that is not there.
  void OnStartDownAssets(std::string_view ip, std::vector<Ref<ResVO>> list, CompleteFunc completeFunc,
                         ProgressFunc progressFunc, ErrorFunc errorFunc);
  /// An address that is queued already is ignored; one that is done is reported again.
  void DownAsset(std::string_view url, Ref<ResVO> record);
  /// Starts the next request if there is room.
  void CheckStartDown();
  /// Negative when `a` comes first.
  static int SortHandler(const ResVO& a, const ResVO& b);
  /// Nothing is waiting, in flight, being written or failed.
  bool isEnd() const;

  // What the requests and the write worker call.
  void RequestComplete(DownRequest& request);
  void RequestError(DownRequest& request, const RequestErorr& error);
  void RequestProgress(DownRequest& request, float value, int size) { _progressFunc(request, value, size); }
  void DecompressCallBack(const std::string& fileName, const Ref<ResVO>& record);
  void DecompressErrorBack(const std::string& fileName, const Ref<ResVO>& record);

  /// How many requests may be in flight.
  int MAX_LOAD_REQUEST = 1;
  /// The files are on-demand ones, which are not entered in the installed list.
  bool isDynamicRes = false;
  /// How many files it was last started with.
  int allResTime = 0;

 private:
  using Requests = OrderedMap<std::string, Ref<DownRequest>>;

  static Ref<DownRequest> Take(Requests& requests, const std::string& key);
  bool hasRoom() const { return std::ssize(_downList) < MAX_LOAD_REQUEST; }
  void Start(const Ref<DownRequest>& request);
  void ReportComplete(const Ref<DownRequest>& request) const;
  void Trace(std::string_view stage, const DownRequest& request) const;

  /// By address, but `_decompressList` by guid name.
  Requests _waitList, _downList, _decompressList, _completeList, _errorList;
  CompleteFunc _completeFunc;
  ProgressFunc _progressFunc;
  ErrorFunc _errorFunc;
  /// Owns the callbacks that the write worker holds, so that replacing it silences them.
  Ref<Object> _writeOwner = New<Object>();
};

}  // namespace motte
