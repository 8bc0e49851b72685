#pragma once

#include <string>
#include <vector>

#include "host/render/Material.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "worldmap/quads/WorldMapBaseQuad.h"

namespace motte::inline host {
class SceneObject;
}  // namespace motte::inline host

namespace motte {

class TexturePackConfig;

/// An atlas quad for the map's effects: laid out as a `QuadSprite`, tinted, and animating even out of sight. Set the
/// template and the frame names, then `ReInit`; `Clear` it before it goes back to a pool.
class BirdEffectQuadSprite : public WorldMapBaseQuad {
 public:
  /// Takes `color` too.
  void ReInit();
  void Clear();
  /// Shows the next frame once its time has come.
  void UpdateHandler() override;
  /// Takes the atlas material and description of the template, and draws with that material.
  virtual void InitTexturePackMaterial();
  /// Rebuilds the vertices and texture coordinates for `currFrameName`. Nothing for a frame that the atlas lacks.
  void UpdateMesh();

  /// Carries a `TexturePackMaterial`.
  Handle<SceneObject> TexturePackPrefab;
  /// Atlas pixels per world unit.
  int PixelsPreUnit = 128;
  /// In pixels from the untrimmed sprite's top-left corner, y downwards.
  Vector2 SourceOrigin;
  /// Puts the pivot at the centre of the untrimmed sprite, in whole pixels.
  bool IsCenterSourceOrigin = false;
  /// One shows a still frame, more an animation.
  std::vector<std::string> SpriteNames;
  int FPS = 10;
  bool IsLoop = true;
  /// Mirrors it left to right about the pivot.
  bool IsResve = false;
  /// Of all four vertices.
  Color color = kWhite;

  Ref<TexturePackConfig> TextureConfig;
  Ref<Material> mat;
  std::string spriteConfig;

  bool isAnimation = false;
  /// Seconds of scaled time since the last frame was shown.
  float waitTime = 0;
  float frameTime = 0.1F;
  int frameIndex = 0;
  std::string currFrameName;

  std::vector<Vector2> uvList = std::vector<Vector2>(4);
  std::vector<Vector3> vList = std::vector<Vector3>(4);
  std::vector<Color> cList = std::vector<Color>(4, kWhite);
  std::vector<int> triList{1, 2, 3, 2, 1, 0};

  /// The effects' own `TexturePackConfig`s by the name of their atlas material, apart from the map quads' ones.
  static inline Ref<Hashtable> configTable = New<Hashtable>();

 protected:
  /// A description kept under the material's name wins over the template's text.
  void InitConfig();
  /// Gives the object a mesh with the triangles, the tint and the arrays as they are, and a renderer.
  void CheckMeshComponent();
  void OnFirstFrame() override;
  void OnDestroy() override;

  Handle<MeshHolder> _meshHolder;
  Handle<MeshRenderer> _meshRenderer;
};

}  // namespace motte
