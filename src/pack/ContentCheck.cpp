#include "pack/ContentCheck.h"

#include <fmt/format.h>

#include "host/assets/AssetKind.h"
#include "host/assets/ResourceFolder.h"
#include "host/core/Error.h"
#include "host/files/Path.h"

namespace motte {
namespace {

using Area = SourceFile::Area;
using Nature = AssetKind::Nature;

/// Stands in for the open bundles and the built-in resources of a running game.
class Checker {
 public:
  Checker(const std::string& gameFolder, const GameSources& sources)
      : _builtinFolder(Path::Join(gameFolder, SourceFile::FolderOf(Area::Builtin))) {
    for (const SourceFile& file : sources) {
      if (file.area == Area::Bundled) _bundledFiles.emplace(file.path, &file);
      // Materials may ask for these by name.
      if (file.area == Area::Builtin && file.path.ends_with(AssetKind::kShaderExtension)) _builtin.Load(file);
    }
  }
  Checker(const Checker&) = delete;
  Checker& operator=(const Checker&) = delete;
  ~Checker() {
    AssetCache::Destroy(_bundled.TakeAll());
    AssetCache::Destroy(_builtin.TakeAll());
  }

  /// Any thread may check content, which refers to nothing.
  void Check(const SourceFile& file) {
    const bool isBundled = file.area == Area::Bundled;
    try {
      if (AssetKind::NatureOf(file.path) == Nature::Document) {
        (isBundled ? _bundled : _builtin).Load(file);
      } else {
        AssetCache::Destroy(AssetKind::Decode({file, isBundled ? _fromBundled : _fromBuiltin}));
      }
    } catch (const Error& failure) {
      // The message begins with the file's path within its area.
      throw Error(Path::Join(SourceFile::FolderOf(file.area), failure.message()), failure.trace());
    }
  }

  const FileReferences& references() const { return _references; }

 private:
  Values FindBundled(const AssetFile& from, std::string_view path) {
    const auto found = _bundledFiles.find(path);
    if (found == _bundledFiles.end()) return FindBuiltin(from, path);
    _references[from.path].emplace(path);
    return _bundled.Load(*found->second);
  }
  Values FindBuiltin(const AssetFile& /*from*/, std::string_view path) {
    const auto file = _builtinFolder.Find(path, AssetKind::IsAsset);
    if (!file) throw Error(fmt::format("There is no file \"{}\"", path));
    return _builtin.Load(*file);
  }

  TextMap<const SourceFile*> _bundledFiles;
  ResourceFolder _builtinFolder;
  FileReferences _references;
  const AssetResolver _fromBundled = std::bind_front(&Checker::FindBundled, this);
  const AssetResolver _fromBuiltin = std::bind_front(&Checker::FindBuiltin, this);
  AssetCache _bundled{_fromBundled}, _builtin{_fromBuiltin};
};

}  // namespace

FileReferences CheckContent(const std::string& gameFolder, const GameSources& sources, const PackWork& work) {
  std::vector<const SourceFile*> content, documents;
  for (const SourceFile& file : sources) {
    const Nature nature = AssetKind::NatureOf(file.path);
    if (file.area == Area::Loose || nature == Nature::Text) continue;
    (nature == Nature::Content ? content : documents).push_back(&file);
  }

  Checker checker(gameFolder, sources);
  work.InParallel("Checking assets", content.size(), [&](size_t i) { checker.Check(*content[i]); });
  work.InTurn("Checking templates", documents.size(), [&](size_t i) { checker.Check(*documents[i]); });
  return checker.references();
}

}  // namespace motte
