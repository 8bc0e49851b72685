/*
 * Keeps the scene's light maps as one list, with a mode and a version. `SetLightmaps` wraps each
 * texture in a new entry and passes the list to `SetData`, which raises the version, so that a
 * reader can tell a new list by comparing numbers.
 */
#include "host/render/SceneLightmaps.h"

namespace motte::inline host {
namespace {

struct Lightmaps {
  std::vector<Ref<LightmapData>> entries;
  LightmapsMode mode = LightmapsMode::NonDirectional;
  uint64_t version = 1;
};

Lightmaps& Current() { return Singleton<Lightmaps>(); }

}  // namespace

std::vector<Ref<Texture>> SceneLightmaps::lightmaps() {
  std::vector<Ref<Texture>> textures;
  textures.reserve(Current().entries.size());
  // A null entry gives a null texture instead of being skipped, so that positions still match
  // `lightmapIndex`.
  for (const Ref<LightmapData>& entry : Current().entries) textures.push_back(entry ? entry->lightmapColor : nullptr);
  return textures;
}

void SceneLightmaps::SetLightmaps(const std::vector<Ref<Texture>>& lightmaps) {
  std::vector<Ref<LightmapData>> entries;
  entries.reserve(lightmaps.size());
  for (const Ref<Texture>& texture : lightmaps) {
    entries.push_back(New<LightmapData>());
    entries.back()->lightmapColor = texture;
  }
  SetData(std::move(entries));
}

const std::vector<Ref<LightmapData>>& SceneLightmaps::data() { return Current().entries; }

void SceneLightmaps::SetData(std::vector<Ref<LightmapData>> data) {
  Current().entries = std::move(data);
  ++Current().version;
}

LightmapsMode SceneLightmaps::lightmapsMode() { return Current().mode; }

// Leaves the version alone, so a change of mode does not show there.
void SceneLightmaps::SetLightmapsMode(LightmapsMode mode) { Current().mode = mode; }

const LightmapData* SceneLightmaps::At(int index) {
  const auto& entries = Current().entries;
  if (index < 0 || index >= std::ssize(entries) || !entries[index]) return nullptr;
  const LightmapData& entry = *entries[index];
  // An entry whose map was destroyed counts as having none.
  return entry.lightmapColor && !entry.lightmapColor->isDestroyed() ? &entry : nullptr;
}

uint64_t SceneLightmaps::version() { return Current().version; }

}  // namespace motte::inline host
