#include "host/render/SceneLightmaps.h"

namespace motte::inline host {
namespace {

struct Lightmaps {
  std::vector<Ref<Texture>> textures;
  uint64_t version = 1;
};

Lightmaps& Current() { return Singleton<Lightmaps>(); }

}  // namespace

const std::vector<Ref<Texture>>& SceneLightmaps::lightmaps() { return Current().textures; }

void SceneLightmaps::SetLightmaps(std::vector<Ref<Texture>> lightmaps) {
  Current().textures = std::move(lightmaps);
  ++Current().version;
}

Texture* SceneLightmaps::At(int index) {
  const auto& textures = Current().textures;
  if (index < 0 || index >= std::ssize(textures)) return nullptr;
  Texture* texture = textures[index].get();
  return texture && !texture->isDestroyed() ? texture : nullptr;
}

uint64_t SceneLightmaps::version() { return Current().version; }

}  // namespace motte::inline host
