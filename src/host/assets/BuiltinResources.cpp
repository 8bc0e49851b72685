/*
 * Loads files from the package's resources folder. Assets and templates go through `TryLoad`,
 * which finds a file that passes a filter and hands it to one shared `AssetCache`; that cache
 * resolves references through `Resolve`, back into the same resources. Texts and raw bytes bypass
 * the cache.
 */
#include "host/assets/BuiltinResources.h"

#include <fmt/format.h>

#include "host/assets/AssetKind.h"
#include "host/assets/Package.h"
#include "host/assets/ResourceFolder.h"
#include "host/assets/TextAsset.h"
#include "host/core/Log.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/files/Roots.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {
namespace {

using Nature = AssetKind::Nature;

std::string FolderPath() { return Path::Join(Roots::package, Package::kResourcesFolder); }
ResourceFolder Folder() { return ResourceFolder(FolderPath()); }

Value FirstOf(const Values& objects) { return objects.empty() ? Value() : objects.front(); }

bool IsText(std::string_view path) { return AssetKind::NatureOf(path) == Nature::Text; }
bool IsTemplate(std::string_view path) { return path.ends_with(AssetKind::kTemplateExtension); }

}  // namespace

AssetCache& BuiltinResources::cache() {
  // Never deleted, so the cached objects are not torn down during static destruction at exit.
  static auto* const cache = new AssetCache(&Resolve);
  return *cache;
}

Values BuiltinResources::TryLoad(std::string_view path, bool (*filter)(std::string_view path)) {
  Values objects;
  LogFailureOf([&] {
    // If finding or decoding throws, the assignment is not reached and the caller gets an empty
    // list.
    if (const std::optional<AssetFile> file = Folder().Find(path, filter)) objects = cache().Load(*file);
  });
  return objects;
}

Value BuiltinResources::Load(std::string_view path) { return FirstOf(LoadAll(path)); }

Values BuiltinResources::LoadAll(std::string_view path) { return TryLoad(path, AssetKind::IsAsset); }

Handle<SceneObject> BuiltinResources::LoadTemplate(std::string_view path) {
  // The filter accepts only template files, so an asset of another kind cannot answer for a path
  // given without its extension.
  return FirstOf(TryLoad(path, IsTemplate)).As<SceneObject>();
}

void BuiltinResources::KeepShaders() {
  // Holding the shaders here raises their owner count above the resting one, so `ReleaseUnused`
  // leaves them loaded.
  static auto* const kept = new Values;
  for (const std::string& path : Files::ListFilesRecursively(FolderPath())) {
    if (path.ends_with(AssetKind::kShaderExtension)) kept->push_back(Load(path));
  }
}

std::optional<std::string> BuiltinResources::LoadText(std::string_view path) {
  std::optional<Bytes> bytes = LoadBytes(path);
  if (!bytes) return std::nullopt;
  return TextAsset(std::move(*bytes)).text();
}

std::optional<Bytes> BuiltinResources::LoadBytes(std::string_view path) {
  std::optional<AssetFile> file;
  // Only files of the text nature pass: asking for the bytes of a ".png" gives nothing.
  LogFailureOf([&] { file = Folder().Find(path, IsText); });
  if (!file) return std::nullopt;
  return std::move(file->bytes);
}

Values BuiltinResources::Resolve(const AssetFile& from, std::string_view path) {
  Values objects = LoadAll(path);
  // `Bundle::Resolve` ends here as well, so this message also covers references from bundled files
  // that no open bundle holds.
  if (objects.empty()) Log::Error(fmt::format("{} refers to {}, which is not loaded", from.path, path));
  return objects;
}

std::optional<AssetFile> BuiltinResources::FindScene(std::string_view name) {
  return Folder().FindAnywhere(
      [&](std::string_view path) { return !AssetKind::IsAsset(path) && Path::Stem(path) == name; });
}

}  // namespace motte::inline host
