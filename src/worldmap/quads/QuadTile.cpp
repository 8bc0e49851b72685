/*
 * Draws one atlas frame as a flat diamond, 2 units wide and 1 high. `ReInit` fetches the material
 * and description and builds the mesh; nothing here animates.
 */
#include "worldmap/quads/QuadTile.h"

#include "host/scene/SceneObject.h"
#include "worldmap/quads/TexturePackConfig.h"
#include "worldmap/quads/TexturePackMaterial.h"

namespace motte {
namespace {

/// Top, left, right and bottom corner.
const std::vector<Vector3> kCorners{{0, 0.5F, 0}, {-1, 0, 0}, {1, 0, 0}, {0, -0.5F, 0}};
// Cuts the diamond along its horizontal diagonal: left, right and bottom, then right, left and
// top.
const std::vector<int> kTriangles{1, 2, 3, 2, 1, 0};
constexpr Color kMaskGrey{0.75F, 0.75F, 0.75F, 1};

/// The corners take the middles of the frame's sides, v upwards from the atlas's bottom.
std::vector<Vector2> SideMiddles(const Frame& f, float W, float H) {
  const auto at = [&](float x, float y) { return Vector2{x / W, (H - y) / H}; };
  const auto x = static_cast<float>(f.x), y = static_cast<float>(f.y);
  const auto w = static_cast<float>(f.w), h = static_cast<float>(f.h);
  // Rotated, the frame is h wide and w high in the atlas. With x and y 0, w 100 and h 50, the top
  // corner samples (50, 50), the left (25, 0), the right (25, 100) and the bottom (0, 50).
  if (f.rotated) return {at(x + h, y + w / 2), at(x + h / 2, y), at(x + h / 2, y + w), at(x, y + w / 2)};
  return {at(x + w / 2, y), at(x, y + h / 2), at(x + w, y + h / 2), at(x + w / 2, y + h)};
}

}  // namespace

void QuadTile::ReInit() {
  if (!TexturePackPrefab) return;
  // Dropped first, or the check below would keep the description of the former template.
  TextureConfig = nullptr;
  InitTexturePackMaterial();
  if (!TextureConfig && mat) TextureConfig = SharedConfig(*configTable, *mat, spriteConfig);
  SceneObject& object = sceneObject();
  _meshHolder = object.GetOrAddComponent<MeshHolder>();
  _meshRenderer = object.GetOrAddComponent<MeshRenderer>();
  UpdateMesh();
}

void QuadTile::Clear() {
  // On a destroyed object neither the mesh nor the template is touched.
  if (!sceneObject().isDestroyed()) {
    if (_meshHolder && _meshHolder->sharedMesh) _meshHolder->mesh()->Clear();
    TexturePackPrefab = nullptr;
  }
}

void QuadTile::InitTexturePackMaterial() {
  const TexturePackMaterial& atlas = AtlasOf(TexturePackPrefab);
  mat = atlas.material;
  spriteConfig = atlas.textureJsonConfig;
}

void QuadTile::UpdateMesh() {
  const Ref<Frame> found = TextureConfig ? TextureConfig->GetFrameInfoByName(TileResName) : nullptr;
  // A name the atlas lacks leaves the mesh and the renderer's material as they were.
  if (!found || !_meshHolder || !_meshRenderer) return;
  const float W = static_cast<float>(TextureConfig->TextureWidth());
  const float H = static_cast<float>(TextureConfig->TextureHeight());

  _meshRenderer->SetSharedMaterial(mat);
  Mesh& mesh = *_meshHolder->mesh();
  mesh.SetVertices(kCorners);
  mesh.SetUvs(SideMiddles(*found, W, H));
  // One colour for each corner, the same for all four.
  mesh.SetColors(std::vector<Color>(4, ShowMask ? kMaskGrey : kWhite));
  mesh.SetTriangles(kTriangles);
}

void UIQuadTile::InitTexturePackMaterial() {
  const TexturePackMaterial& atlas = AtlasOf(TexturePackPrefab);
  mat = OwnAtlasMaterial(atlas);
  // When no copy can be made, `ReInit` finds no description, and `UpdateMesh` changes nothing.
  if (mat) spriteConfig = atlas.textureJsonConfig;
}

}  // namespace motte
