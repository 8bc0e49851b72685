#pragma once

#include <functional>
#include <span>
#include <string>

namespace motte {

/// Deletes and copies whole folders, by absolute path. Failures throw `Error`. Deleting leaves a path with ".svn" in
/// it alone, and copying skips ".meta" files.
class DirectoryUtil {
 public:
  using PathHandler = std::function<std::string(const std::string& target)>;

  /// The separator in the paths of copies.
  static inline const std::string symbol = "/";

  /// A folder that cannot be removed once its files are gone is only logged.
  static void DeleteFileOrFolder(const std::string& fileOrFolder);
  static void DeleteF(const std::string& fileOrFolder) { DeleteFileOrFolder(fileOrFolder); }
  /// Deletes the files only, apart from the excluded ones. The folders stay.
  static void DeleteFileOrFolder(const std::string& fileOrFolder, std::span<const std::string> excludePaths);

  /// Copies `srcdir` into `desdir`, giving every file the extension `ext`. A target that exists is a failure.
  static void CopyAllFileForExt(const std::string& srcdir, const std::string& desdir, const std::string& ext);
  static void CopyAllFExt(const std::string& srcdir, const std::string& desdir, const std::string& ext) {
    CopyAllFileForExt(srcdir, desdir, ext);
  }
  /// Copies `srcdir`, or without `isIncludeRoot` what it holds, into `desdir`, over the targets that exist.
  static void CopyDir(const std::string& srcdir, const std::string& desdir, bool isIncludeRoot = true,
                      const std::string& replaceFileExtend = {});
  /// Copies the files side by side into `desdir`. `pathHandler` may change each target.
  static void CopyDirectory(std::span<const std::string> files, const std::string& desdir,
                            const PathHandler& pathHandler = {});
};

}  // namespace motte
