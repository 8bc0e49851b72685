#pragma once

#include "host/http/WebForm.h"
#include "host/scene/Routine.h"
#include "resources/reporting/MemoryStream.h"

namespace motte {

/// Lets the scripts send what they have collected: to the crash reporter, or as a form to a log server of their
/// choice. A failed upload is logged and not repeated. Main thread only.
class LogUpLoadManager : public Object {
 public:
  static LogUpLoadManager& instance() { return Singleton<LogUpLoadManager>(); }

  /// Makes a crash report named `id`, unless `id`, `date` or `log` is empty. `url` and `keyStr` are not used.
  void UpLoadLog(std::string_view url, std::string_view id, std::string_view date, std::string_view log,
                 std::string_view keyStr = {}) const;
  /// Adds the device id to the form as "uuid" and posts it in the background, unless `url` is empty.
  void UpLoadInfo(std::string url, const Ref<WebForm>& newForm) const;
  /// Posts a log as a file, with the facts of the device.
  static Routine UpLoad(std::string url, std::string id, std::string date, Bytes logByte);

  /// Milliseconds since 1970 in UTC, as decimal text.
  static std::string GetNowTime();
  /// Copies what is left to read of `input`. The two must differ.
  static void CopyStream(MemoryStream& input, MemoryStream& output);

  // To and from a zlib stream. A broken one throws `Error`.
  static Bytes compressBytes(std::string_view bytes);
  static Bytes deCompressBytes(std::string_view bytes);
  static Ref<MemoryStream> compressStream(MemoryStream& stream);
  static Ref<MemoryStream> deCompressStream(MemoryStream& stream);
};

}  // namespace motte
