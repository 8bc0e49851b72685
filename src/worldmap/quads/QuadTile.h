#pragma once

#include "host/render/Material.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "worldmap/quads/Atlases.h"
#include "worldmap/quads/WorldMapBaseQuad.h"

namespace motte::inline host {
class SceneObject;
}  // namespace motte::inline host

namespace motte {

class TexturePackConfig;

/// A terrain tile: a diamond 2 units wide and 1 high, centred on its object, showing one atlas frame. Set the template
/// and `TileResName`, then `ReInit`; `Clear` it before it goes back to a pool.
class QuadTile : public WorldMapBaseQuad {
 public:
  void ReInit();
  void Clear();
  /// Takes the atlas material and description of the template.
  virtual void InitTexturePackMaterial();
  /// Rebuilds the mesh for `TileResName`, and draws it with `mat`. Nothing for a frame that the atlas lacks.
  void UpdateMesh();

  /// Carries a `TexturePackMaterial`.
  Handle<SceneObject> TexturePackPrefab;
  // Kept for the templates; the tile's mesh uses neither.
  int PixelsPreUnit = 128;
  Vector2 SourceOrigin;
  std::string TileResName;
  /// Greys the tile.
  bool ShowMask = false;

  Ref<TexturePackConfig> TextureConfig;
  Ref<Material> mat;
  std::string spriteConfig;

 protected:
  Handle<MeshHolder> _meshHolder;
  Handle<MeshRenderer> _meshRenderer;
};

/// A `QuadTile` that draws with its own copy of the atlas material.
class UIQuadTile : public QuadTile {
 public:
  void InitTexturePackMaterial() override;
  /// None when there is no shader, or no material can be made of it.
  static Ref<Material> GenerateMaterial(const Ref<Shader>& shader) { return MaterialOn(shader); }
};

}  // namespace motte
