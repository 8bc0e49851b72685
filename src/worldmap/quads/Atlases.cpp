/*
 * Finds the atlas on a template, makes materials, shares parsed descriptions and turns a frame
 * into a quad. A quad takes the atlas first, then the description under its material's name, and
 * then cuts frames with it.
 */
#include "worldmap/quads/Atlases.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/scene/SceneObject.h"
#include "worldmap/quads/TexturePackConfig.h"
#include "worldmap/quads/TexturePackMaterial.h"

namespace motte {

const TexturePackMaterial& AtlasOf(const Handle<SceneObject>& prefab) {
  const Handle<TexturePackMaterial> atlas = prefab->GetComponent<TexturePackMaterial>();
  if (!atlas) throw Error(fmt::format("The atlas template \"{}\" has no TexturePackMaterial", prefab->name));
  return *atlas;
}

Ref<Material> MaterialOn(const Ref<Shader>& shader) {
  if (!shader) return nullptr;
  // Only `Error` becomes an empty result; any other exception passes through.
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

// The name alone decides: a second material of the same name gets the first one's description, and
// its own `text` is not read. If parsing throws, nothing is kept and the next call parses again.
Ref<TexturePackConfig> SharedConfig(Hashtable& cache, const Material& material, std::string_view text) {
  if (auto* shared = cache.Get(material.name).As<TexturePackConfig>()) return shared;
  const Ref<TexturePackConfig> parsed = New<TexturePackConfig>(text);
  cache.Set(material.name, parsed);
  return parsed;
}

Vector2 CentreOf(const Frame& frame) {
  // The halving is done in integers: a sprite 171 wide has its centre at 85.
  return {static_cast<float>(frame.source_w / 2), static_cast<float>(frame.source_h / 2)};
}

void CutFrame(const Frame& frame, const TexturePackConfig& atlas, Vector2 pivot, bool mirrored, int pixelsPerUnit,
              std::vector<Vector3>& vertices, std::vector<Vector2>& uvs) {
  const auto W = static_cast<float>(atlas.TextureWidth()), H = static_cast<float>(atlas.TextureHeight());
  const auto at = [&](float x, float y) { return Vector2{x / W, (H - y) / H}; };
  const auto x = static_cast<float>(frame.x), y = static_cast<float>(frame.y);
  const auto w = static_cast<float>(frame.w), h = static_cast<float>(frame.h);
  // A rotated frame lies turned a quarter clockwise, h wide and w high. With x 10, y 20, w 30, h
  // 50 the sprite's top-left corner comes from (60, 20) and its top-right from (60, 50).
  if (frame.rotated) {
    uvs = {at(x + h, y), at(x, y), at(x + h, y + w), at(x, y + w)};
  } else {
    uvs = {at(x, y), at(x, y + h), at(x + w, y), at(x + w, y + h)};
  }

  const float left = static_cast<float>(frame.source_x) - pivot.x;
  const float top = pivot.y - static_cast<float>(frame.source_y);
  vertices = {{left, top, 0}, {left, top - h, 0}, {left + w, top, 0}, {left + w, top - h, 0}};
  // Negating x swaps left and right, so the vertex pairs swap too, and the winding stays the same.
  // An edge pair at -46 and -26 becomes 26 and 46.
  if (mirrored) {
    std::swap(uvs[0], uvs[2]);
    std::swap(uvs[1], uvs[3]);
    vertices = {{-vertices[2].x, vertices[2].y, 0},
                {-vertices[3].x, vertices[3].y, 0},
                {-vertices[0].x, vertices[0].y, 0},
                {-vertices[1].x, vertices[1].y, 0}};
  }
  for (Vector3& vertex : vertices) vertex = vertex / static_cast<float>(pixelsPerUnit);
}

}  // namespace motte
