#pragma once

#include <string>
#include <string_view>

namespace motte {

/// The addresses of built-in storage: the read-only files inside the app package. They have the form of the platform
/// that `PredefineUtil::RELEASE_TYPE` names; `DiskPathOf` turns one into a path that can be opened.
class StreamingFileUtil {
 public:
  /// The root for the web loader: "jar:file://" + package + "!/assets" on Android. Empty before `InitStreamPath`.
  static inline std::string STREAMING_WWW_ASSETS_PATH;
  /// The root for direct file access.
  static inline std::string STREAMING_FILE_ASSETS_PATH;

  static void InitStreamPath();

  static std::string GetWWWStreamFilePath(std::string_view filename);
  static std::string GetStreamFileReadPath(std::string_view filename);
  /// Whether the app package lists the file.
  static bool IsExistFile(std::string_view filename);

  /// The folder on the disk that built-in storage is.
  static std::string folder();
  /// Where an address of built-in storage, or any "file://" address, is on the disk. A plain path stays as it is.
  static std::string DiskPathOf(std::string_view address);
};

}  // namespace motte
