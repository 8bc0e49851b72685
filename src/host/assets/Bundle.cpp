/*
 * Keeps a registry of open bundles and loads objects from their files. Opening a bundle enters its
 * name and the path of each file in `OpenBundles`; a reference in any bundled file is then
 * resolved by path through that registry, and through the built-in resources when no bundle has
 * it. Each bundle caches its own objects, and `Unload` takes the bundle out of the registry before
 * dealing with them.
 */
#include "host/assets/Bundle.h"

#include <fmt/format.h>

#include "host/assets/AssetKind.h"
#include "host/assets/BuiltinResources.h"
#include "host/assets/BundleRequest.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/files/Path.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {
namespace {

struct OpenBundles {
  // Both pointers are plain: `byName` keeps the bundle alive, and `_files` does not change between
  // `Open` and `Unload`, which removes the entry.
  struct Home {
    Bundle* bundle;
    const AssetFile* file;
  };

  static OpenBundles& instance() { return Singleton<OpenBundles>(); }

  OrderedMap<std::string, Ref<Bundle>> byName;
  /// Where each path lies.
  TextMap<Home> homes;
  /// The templates of bundles that were unloaded without their objects.
  Values strayTemplates;
};

bool IsScene(const AssetFile& file) { return !AssetKind::IsAsset(file.path); }

}  // namespace

Bundle::Bundle(BundleFile file) : _name(std::move(file.name)), _files(std::move(file.files)) {
  // The pointers lead into the member `_files`, not the moved-from argument. If two files share a
  // name, `emplace` keeps the first.
  for (const AssetFile& each : _files) _byName.emplace(each.name, &each);
}

Ref<Bundle> Bundle::Open(const std::string& path, int64_t offset) {
  return OpenOrLog(path, [&] { return BundleFile::Read(path, offset); });
}

Ref<Bundle> Bundle::OpenOrLog(std::string_view path, const std::function<BundleFile()>& read) {
  try {
    // Reading happens inside the `try`, so a damaged file and a name already in use are both
    // logged here.
    return Open(read());
  } catch (const Error& failure) {
    Log::Error(fmt::format("Cannot open the bundle {}: {}", path, failure.message()));
    return {};
  }
}

Ref<BundleRequest> Bundle::OpenAsync(std::string path, int64_t offset) {
  return New<BundleRequest>(std::move(path), offset);
}

Ref<Bundle> Bundle::Open(BundleFile file) {
  // Checked before anything is registered, so a refused bundle leaves the registry as it was.
  if (Find(file.name)) throw Error(fmt::format("A bundle named {} is already open", file.name));

  auto bundle = Ref<Bundle>::Adopt(new Bundle(std::move(file)));
  OpenBundles& open = OpenBundles::instance();
  open.byName.Add(bundle->_name, bundle);
  // Assignment lets the bundle opened last take over a path that another one also has.
  for (const AssetFile& each : bundle->_files) open.homes[each.path] = {bundle.get(), &each};
  return bundle;
}

std::vector<Ref<Bundle>> Bundle::AllOpen() {
  std::vector<Ref<Bundle>> bundles;
  for (const auto& [name, bundle] : OpenBundles::instance().byName) bundles.push_back(bundle);
  return bundles;
}

Ref<Bundle> Bundle::Find(std::string_view name) {
  const Ref<Bundle>* bundle = OpenBundles::instance().byName.Find(name);
  return bundle ? *bundle : nullptr;
}

void Bundle::UnloadAll(bool withObjects) {
  // Walks a copy of the list, because `Unload` removes the bundle from `byName`.
  for (const Ref<Bundle>& bundle : AllOpen()) bundle->Unload(withObjects);
  if (withObjects) AssetCache::Destroy(std::exchange(OpenBundles::instance().strayTemplates, {}));
}

void Bundle::ReleaseUnusedAssets() {
  // A material that goes may have been the last holder of a texture.
  for (bool released = true; released;) {
    released = BuiltinResources::cache().ReleaseUnused();
    // `|=` does not short-circuit, so every cache is visited in each pass.
    for (const auto& [name, bundle] : OpenBundles::instance().byName) released |= bundle->_cache.ReleaseUnused();
  }
}

// `all_of` is true for an empty list, hence the separate check: a bundle without files is not a
// scene bundle.
bool Bundle::isSceneBundle() const { return !_files.empty() && std::ranges::all_of(_files, IsScene); }

Value Bundle::Load(std::string_view assetName) {
  const auto found = _byName.find(assetName);
  if (found == _byName.end()) return {};
  const Values objects = TryLoad(*found->second);
  return objects.empty() ? Value() : objects.front();
}

Values Bundle::LoadAll() {
  Values all;
  for (const AssetFile& file : _files) std::ranges::move(TryLoad(file), std::back_inserter(all));
  return all;
}

Values Bundle::TryLoad(const AssetFile& file) {
  Values objects;
  if (!IsScene(file)) LogFailureOf([&] { objects = _cache.Load(file); });
  return objects;
}

void Bundle::Unload(bool withObjects) {
  if (isDestroyed()) return;
  // Removing the bundle from `byName` may drop its last other owner; this reference keeps it alive
  // to the end of the function.
  const Ref<Bundle> self = this;
  OpenBundles& open = OpenBundles::instance();
  open.byName.Remove(_name);
  for (const AssetFile& file : _files) {
    const auto home = open.homes.find(file.path);
    // The path may by now belong to a bundle opened later, whose entry must stay.
    if (home != open.homes.end() && home->second.bundle == this) open.homes.erase(home);
  }
  // The name index and the erased homes point into `_files`, so both go before it.
  _byName.clear();
  _files.clear();
  MarkDestroyed();

  const Values objects = _cache.TakeAll();
  if (withObjects) return AssetCache::Destroy(objects);
  // Templates are kept, because scene code may hold handles that do not own them;
  // `UnloadAll(true)` destroys them later. Assets live on only through their other owners.
  std::ranges::copy_if(objects, std::back_inserter(open.strayTemplates), &Value::As<SceneObject>);
}

Values Bundle::Resolve(const AssetFile& from, std::string_view path) {
  const auto& homes = OpenBundles::instance().homes;
  const auto home = homes.find(path);
  if (home == homes.end()) return BuiltinResources::Resolve(from, path);
  // Loading through the owning bundle's cache gives all referrers the same objects. If that file
  // fails to decode, the built-in resources are not tried.
  return home->second.bundle->TryLoad(*home->second.file);
}

const AssetFile* Bundle::FindScene(std::string_view name) {
  // The bundle opened first wins. The pointer is good only until that bundle is unloaded.
  for (const auto& [bundleName, bundle] : OpenBundles::instance().byName) {
    for (const AssetFile& file : bundle->_files) {
      if (IsScene(file) && Path::Stem(file.path) == name) return &file;
    }
  }
  return nullptr;
}

}  // namespace motte::inline host
