#pragma once

#include <deque>

#include "host/core/Callback.h"

namespace motte {

class AsynProgressVO;
class ResVO;

/// Copies the package's loose files, such as sound banks, into persistent storage when the scripts ask. Main thread
/// only.
class CustomDataControler : public Object {
 public:
  using ProgressCallback = Callback<void(Ref<AsynProgressVO> progress)>;

  static CustomDataControler& instance() { return Singleton<CustomDataControler>(); }

  /// Copies the files that are missing, one at a time, and reports after each. One that fails is logged and left for
  /// the next run. With nothing to copy it completes at once. It takes the place of a run under way.
  void StartCustomDataCheck(Action completeBack, ProgressCallback processBack);
  /// Starts the next file, or reports the completion.
  void StartInit();
  /// Reports the file, and goes on.
  void FileEnd(std::string_view name, const Ref<ResVO>& vo);

  // For preparing a package. A padded audio file ends in n zero bytes, and has "_n" before its extension.
  /// Pads every ".wem" and ".bnk" file of the package's "CustomDatas/Audio" but "Init.bnk", replacing an earlier pad.
  static void AudioFileConfusion();
  /// The bytes without their pad. Throws `Error` when the name states none that fits.
  static Bytes AudioFileUnConfusion(std::string_view fileDatas, std::string_view fileName);
  /// The pad's length, which follows from the built-in text "AliasNameExt".
  static int GetAliasLen();
  static std::string GetAliasNameExt() { return "_" + std::to_string(GetAliasLen()); }

 private:
  Action _completeBack;
  ProgressCallback _processBack;
  /// The files still to start.
  std::deque<Ref<ResVO>> _initList;
  int _initNum = 0;
  /// Tells this run's files from those of a run that it replaced.
  uint64_t _run = 0;

  /// Negative until it is worked out.
  static inline int _aliasLen = -1;
};

}  // namespace motte
