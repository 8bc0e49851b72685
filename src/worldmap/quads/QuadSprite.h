#pragma once

#include <vector>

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

/// A rectangle of the map showing one atlas frame, or animating through several. Its local origin is the pivot, and
/// it faces the camera that looks along +z. Set the template and the frame names, then `ReInit`; `Clear` it before it
/// goes back to a pool.
class QuadSprite : public WorldMapBaseQuad {
 public:
  void ReInit();
  void Clear();
  /// Shows the next frame once its time has come; time stands still while the renderer is out of sight.
  void UpdateHandler() override;
  /// Takes the atlas material and description of the template, and draws with that material.
  virtual void InitTexturePackMaterial();
  /// Rebuilds the vertices and texture coordinates for `currFrameName`; the triangles too when `isInit`. Nothing for a
  /// frame that the atlas lacks.
  void UpdateMesh(bool isInit = false);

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
  bool IsScale = false;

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
  std::vector<int> triList{1, 2, 3, 2, 1, 0};

 protected:
  /// A description preloaded under the material's name wins over the template's text.
  void InitConfig();
  void CheckMeshComponent();
  void OnFirstFrame() override;
  void OnDestroy() override;

  Handle<MeshHolder> _meshHolder;
  Handle<MeshRenderer> _meshRenderer;
};

/// A `QuadSprite` that draws with its own copy of the atlas material, so that its values can differ.
class UIQuadSprite : public QuadSprite {
 public:
  void InitTexturePackMaterial() override;
  /// None when there is no shader, or no material can be made of it.
  static Ref<Material> GenerateMaterial(const Ref<Shader>& shader) { return MaterialOn(shader); }
};

}  // namespace motte
