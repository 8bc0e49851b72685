/*
 * Decodes asset files on request and remembers their objects by path, so a second request for a
 * path gets the same ones. While a file decodes, its references come back into `Load` through the
 * resolver, so loads nest, and the entry's `isLoading` flag tells a reference cycle from a
 * finished file. `ReleaseUnused` later drops entries by comparing owner counts with those noted
 * when loading ended.
 */
#include "host/assets/AssetCache.h"

#include <fmt/format.h>

#include "host/assets/AssetKind.h"
#include "host/core/Asset.h"
#include "host/core/Error.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {
namespace {

int OwnersOf(const Values& objects) {
  int owners = 0;
  for (const Value& each : objects) owners += each.object() ? each.object()->ownerCount() : 0;
  return owners;
}

/// Counts the files that are being decoded one inside the other, since each takes stack.
class NestedLoad {
 public:
  NestedLoad() {
    // Throwing before the increment keeps the count right, because the destructor does not run for
    // an object whose constructor threw.
    if (_depth == kMaxDepth) throw Error("The chain of references is too long");
    ++_depth;
  }
  NestedLoad(const NestedLoad&) = delete;
  NestedLoad& operator=(const NestedLoad&) = delete;
  ~NestedLoad() { --_depth; }

 private:
  static constexpr int kMaxDepth = 100;
  static inline int _depth = 0;
};

}  // namespace

Values AssetCache::Load(const AssetFile& file) {
  const AssetKind::Nature nature = AssetKind::NatureOf(file.path);
  if (nature == AssetKind::Nature::Scene) throw Error(fmt::format("{} is a scene, not an asset", file.path));
  if (nature == AssetKind::Nature::Text) return AssetKind::Decode({file, _resolver});

  if (const Entry* known = _entries.Find(file.path)) {
    // A cycle is allowed only once the main object has been announced: the inner request then gets
    // that one object, still unfinished.
    if (known->isLoading && known->objects.empty()) throw Error(fmt::format("{} refers to itself", file.path));
    // One destroyed object is enough to have the whole file decoded again.
    if (known->isLoading || std::ranges::none_of(known->objects, &Value::isDestroyed)) return known->objects;
  }

  const NestedLoad nested;
  // This reference is used after nested loads have added their own entries, so the map must not
  // move its elements.
  Entry& entry = _entries[file.path] = {};
  try {
    entry.objects = AssetKind::Decode({file, _resolver, [&](const Value& main) { entry.objects = {main}; }});
  } catch (const Error&) {
    // Only the announced object can be here, since a throwing `Decode` assigns nothing. Files in a
    // cycle may already hold it.
    Destroy(entry.objects);
    _entries.Remove(file.path);
    throw;
  }
  entry.isLoading = false;
  // Counted before the caller gets its copy. With a texture held by the cache and two sprites, and
  // the sprites by the cache alone, this is 3 + 1 + 1 = 5; an outside holder makes it 6, and the
  // entry stays.
  entry.restingOwners = OwnersOf(entry.objects);
  return entry.objects;
}

bool AssetCache::Entry::isUnused() const {
  const auto isTemplate = [](const Value& each) { return each.As<SceneObject>() != nullptr; };
  return !isLoading && std::ranges::none_of(objects, isTemplate) && OwnersOf(objects) <= restingOwners;
}

bool AssetCache::ReleaseUnused() {
  // Paths are collected first, so that the map does not change while it is iterated.
  std::vector<std::string> unused;
  for (const auto& [path, entry] : _entries) {
    if (entry.isUnused()) unused.push_back(path);
  }
  for (const std::string& path : unused) _entries.Remove(path);
  return !unused.empty();
}

Values AssetCache::TakeAll() {
  Values objects;
  for (const auto& [path, entry] : _entries) objects.insert(objects.end(), entry.objects.begin(), entry.objects.end());
  _entries.clear();
  return objects;
}

void AssetCache::Destroy(const Values& objects) {
  for (const Value& each : objects) {
    if (auto* asset = each.As<Asset>()) asset->Unload();
    if (auto* root = each.As<SceneObject>()) root->DestroyNow();
  }
}

}  // namespace motte::inline host
