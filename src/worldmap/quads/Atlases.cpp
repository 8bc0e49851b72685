#include "worldmap/quads/Atlases.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/scene/SceneObject.h"
#include "worldmap/quads/TexturePackConfig.h"
#include "worldmap/quads/TexturePackMaterial.h"
#include "worldmap/quads/WorldMapBaseQuad.h"

namespace motte {

const TexturePackMaterial& AtlasOf(const Handle<SceneObject>& prefab) {
  const Handle<TexturePackMaterial> atlas = prefab->GetComponent<TexturePackMaterial>();
  if (!atlas) throw Error(fmt::format("The atlas template \"{}\" has no TexturePackMaterial", prefab->name));
  return *atlas;
}

Ref<Material> MaterialOn(const Ref<Shader>& shader) {
  if (!shader) return nullptr;
  try {
    return New<Material>(shader);
  } catch (const Error&) {
    return nullptr;
  }
}

Ref<Material> OwnAtlasMaterial(const TexturePackMaterial& atlas) {
  if (!atlas.material) return nullptr;
  const Ref<Material> own = MaterialOn(atlas.material->shader());
  if (!own) return nullptr;
  own->CopyPropertiesFrom(*atlas.material);
  own->name = atlas.material->name;
  return own;
}

Ref<TexturePackConfig> SharedConfig(const Material& material, std::string_view text) {
  Hashtable& table = *WorldMapBaseQuad::configTable;
  if (auto* shared = table.Get(material.name).As<TexturePackConfig>()) return shared;
  const Ref<TexturePackConfig> parsed = New<TexturePackConfig>(text);
  table.Set(material.name, parsed);
  return parsed;
}

}  // namespace motte
