/*
 * Looks up resource files by path or by filter, with the folder's own files ahead of the built-in
 * ones. Both searches hand their candidates to `First`, which appends the built-in paths and loads
 * the first match along with its settings file.
 */
#include "host/assets/ResourceFolder.h"

#include "host/files/Builtin.h"
#include "host/files/Files.h"
#include "host/files/Path.h"

namespace motte::inline host {

std::optional<AssetFile> ResourceFolder::Find(std::string_view path, const Filter& filter) const {
  if (!Path::IsPlainRelative(path)) return std::nullopt;

  const std::string folder = Path::Folder(path);
  std::vector<std::string> neighbours = Files::ListFiles(Path::Join(_folder, folder));
  for (std::string& name : neighbours) name = Path::Join(folder, name);
  return First(neighbours, [&](std::string_view each) {
    // What follows the asked path must be exactly the extension: "ui/icon" matches "ui/icon.png"
    // but not "ui/icon2.png", where "2.png" is left over.
    return each.starts_with(path) && (each == path || each.substr(path.size()) == Path::Extension(each)) &&
           filter(each);
  });
}

std::optional<AssetFile> ResourceFolder::FindAnywhere(const Filter& filter) const {
  return First(Files::ListFilesRecursively(_folder), filter);
}

std::optional<AssetFile> ResourceFolder::First(const std::vector<std::string>& ownPaths, const Filter& filter) const {
  std::vector<std::string_view> paths(ownPaths.begin(), ownPaths.end());
  for (const Builtin::File& file : Builtin::All()) paths.push_back(file.path);

  for (const std::string_view candidate : paths) {
    if (candidate.ends_with(AssetFile::kSettingsSuffix) || !filter(candidate)) continue;
    const std::string path(candidate);
    // Each `Read` falls back on its own, so a file from the folder can get built-in settings and
    // the reverse. Missing settings become an empty text.
    return AssetFile{Path::Stem(path), path, Read(path).value_or(""),
                     Read(path + std::string(AssetFile::kSettingsSuffix)).value_or("")};
  }
  return std::nullopt;
}

std::optional<Bytes> ResourceFolder::Read(const std::string& path) const {
  if (std::optional<Bytes> own = Files::ReadIfPresent(Path::Join(_folder, path))) return own;
  return std::optional<Bytes>(Builtin::Find(path));
}

}  // namespace motte::inline host
