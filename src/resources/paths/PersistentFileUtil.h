#pragma once

#include <string>
#include <string_view>

namespace motte {

/// Files under the persistent root. A `filePath` is relative to the root, even with a leading "/"; one that would
/// leave the root is refused and logged. Writes replace a file in one step. Any thread may use the file operations.
class PersistentFileUtil {
 public:
  // Set from `Roots::persistent` on first use.
  static std::string& PERSISTENT_ASSETS_PATH();
  static const std::string& COMPRESS_PATH();
  static const std::string& UN_COMPRESS_PATH();
  static std::string& DYNAMIC_DOWN_PATH();

  static void InitPersistentPath() { InitDirectory(); }
  /// Makes the folders that the bundles go into.
  static void InitDirectory();

  /// The root, "/" and `filePath`. Throws `Error` for a refused path.
  static std::string GetPersistentFilePath(std::string_view filePath);
  /// The same as a "file://" address.
  static std::string GetPersistentWWWFilePath(std::string_view filePath);

  /// False for a folder.
  static bool IsExistFile(std::string_view filePath);
  /// A file, or a folder with all that it holds, but never the root. A failure is logged.
  static void DeleteFile(std::string_view filePath);

  // These throw `Error` when the file cannot be read.
  /// As UTF-8 text, without its byte-order mark.
  static std::string ReadFile(std::string_view filePath);
  static std::string ReadFileByte(std::string_view filePath);

  // These log a failure and give false.
  /// The bytes as they are. Makes the missing folders.
  static bool WriteFile(std::string_view filePath, std::string_view fileData);
  /// The same for `len` of the bytes, from `startIndex`.
  static bool WriteFileStream(std::string_view filePath, std::string_view bytes, int startIndex, int len);
  /// The text behind a byte-order mark. The folder must exist.
  static bool WriteTextFile(std::string_view path, std::string_view fileData);
  /// The same for a text that is written again and again, such as "Version.txt" (`FileWriter::Mode::Rewrite`).
  static bool RewriteTextFile(std::string_view path, std::string_view fileData);

  /// Drops a leading byte-order mark, unless nothing follows it.
  static std::string CleanUTF8Bom(std::string_view bytes);

  /// 32 upper-case hexadecimal digits; the empty text when the file cannot be read. `path` is absolute.
  static std::string GetFileMD5(const std::string& path);
  /// Compares a file with its recorded digest. A file that cannot be read matches none, not even the empty one.
  static bool HasMD5(const std::string& path, std::string_view md5) { return !md5.empty() && GetFileMD5(path) == md5; }
};

}  // namespace motte
