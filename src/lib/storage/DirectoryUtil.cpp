/*
 * Deletes and copies folder trees on top of `Files`. Both deletions use the overload with
 * exclusions, which removes files, and the other one then goes on to the folder itself.
 * `CopyAllFileForExt` and `CopyDir` only work out the target folder, the extension and what to do
 * about existing files, and leave the walk to the recursive `CopyTree`. `CopyDirectory` takes a
 * list of files instead and puts them all into one folder.
 */
#include "lib/storage/DirectoryUtil.h"

#include <algorithm>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "lib/logging/LogManager.h"

namespace motte {
namespace {

enum class Existing { Overwrite, Refuse };

// The match may be anywhere in the path, so "/a/.svn/entries" is spared because of its parent
// folder.
bool IsSpared(std::string_view path) { return Text::Contains(path, ".svn"); }

bool IsMetaFile(std::string_view path) { return path.ends_with(".meta"); }

// Trailing separators go first, so that "art\icons\" becomes "art/icons" and gives "icons".
std::string LastElement(std::string_view path) {
  std::string tidy = Text::Replace(path, "\\", DirectoryUtil::symbol);
  while (tidy.ends_with(DirectoryUtil::symbol)) tidy.pop_back();
  return Path::FileName(tidy);
}

// The dot is optional: "a.png" with "bytes" or with ".bytes" gives "a.bytes".
std::string WithExtension(const std::string& name, const std::string& extension) {
  const bool needsDot = !extension.empty() && !extension.starts_with('.');
  return Path::Stem(name) + (needsDot ? "." : "") + extension;
}

void CopyTree(const std::string& from, const std::string& to, const std::optional<std::string>& extension,
              Existing existing) {
  if (!Files::IsFolder(from)) throw Error("There is no folder " + from);
  // The added slash keeps siblings apart: "/a/b" may go to "/a/bc", but not to "/a/b/c". Otherwise
  // the new folder could turn up in the listing below and be copied into itself again.
  if (to.starts_with(from.ends_with('/') ? from : from + '/')) throw Error("A folder cannot be copied into itself");

  Files::MakeFolder(to);
  for (const std::string& name : Files::ListFiles(from)) {
    if (IsMetaFile(name)) continue;
    const std::string target = Path::Join(to, extension ? WithExtension(name, *extension) : name);
    // This is checked file by file, so a refusal leaves the files copied before it in place.
    if (existing == Existing::Refuse && Files::IsFile(target)) throw Error("The file already exists: " + target);
    Files::Copy(Path::Join(from, name), target);
  }
  for (const std::string& name : Files::ListFolders(from)) {
    CopyTree(Path::Join(from, name), Path::Join(to, name), extension, existing);
  }
}

}  // namespace

void DirectoryUtil::DeleteFileOrFolder(const std::string& fileOrFolder) {
  DeleteFileOrFolder(fileOrFolder, {});
  if (IsSpared(fileOrFolder) || !Files::IsFolder(fileOrFolder)) return;
  try {
    Files::RemoveFolder(fileOrFolder);
  } catch (const Error& failure) {
    LogManager::instance().LogWarning(fileOrFolder + "==" + failure.message());
  }
}

void DirectoryUtil::DeleteFileOrFolder(const std::string& fileOrFolder, std::span<const std::string> excludePaths) {
  // Exclusions are compared as plain text with the joined path, so they need the same prefix and
  // separators as `fileOrFolder`.
  const auto remove = [&](const std::string& file) {
    if (!IsSpared(file) && std::ranges::find(excludePaths, file) == excludePaths.end()) Files::Remove(file);
  };
  if (Files::IsFile(fileOrFolder)) return remove(fileOrFolder);
  for (const std::string& file : Files::ListFilesRecursively(fileOrFolder)) remove(Path::Join(fileOrFolder, file));
}

void DirectoryUtil::CopyAllFileForExt(const std::string& srcdir, const std::string& desdir, const std::string& ext) {
  CopyTree(srcdir, Path::Join(desdir, LastElement(srcdir)), ext, Existing::Refuse);
}

void DirectoryUtil::CopyDir(const std::string& srcdir, const std::string& desdir, bool isIncludeRoot,
                            const std::string& replaceFileExtend) {
  // `CopyTree` keeps the names only for `nullopt`. An empty text passed on as it is would strip
  // every extension.
  CopyTree(srcdir, isIncludeRoot ? Path::Join(desdir, LastElement(srcdir)) : desdir,
           replaceFileExtend.empty() ? std::nullopt : std::optional(replaceFileExtend), Existing::Overwrite);
}

void DirectoryUtil::CopyDirectory(std::span<const std::string> files, const std::string& desdir,
                                  const PathHandler& pathHandler) {
  Files::MakeFolder(desdir);
  for (const std::string& file : files) {
    if (IsMetaFile(file)) continue;
    const std::string namesake = desdir + symbol + LastElement(file);
    const std::string target = pathHandler ? pathHandler(namesake) : namesake;
    Files::Copy(Text::Replace(file, "\\", symbol), target);
    // Only now, since the namesake may be the very file that was copied.
    if (target != namesake) Files::Remove(namesake);
  }
}

}  // namespace motte
