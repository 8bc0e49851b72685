/*
 * Builds a sprite's quad from its template and changes its frame as time passes. `ReInit` prepares
 * everything and puts animated sprites on the update manager's list; `UpdateHandler` then advances
 * the animation and rewrites the quad.
 */
#include "worldmap/quads/QuadSprite.h"

#include "host/scene/SceneObject.h"
#include "worldmap/quads/Atlases.h"
#include "worldmap/quads/TexturePackConfig.h"
#include "worldmap/quads/TexturePackMaterial.h"
#include "worldmap/quads/WorldMapUpdateManager.h"

namespace motte {

void QuadSprite::ReInit() {
  // The check for names also protects `RestartAnimation`, which takes the first one.
  if (!TexturePackPrefab || SpriteNames.empty()) return;
  RestartAnimation(*this);
  // If the new frame is not found, `UpdateMesh` returns early, and the quad stays empty instead of
  // showing the old frame.
  if (_meshHolder && _meshHolder->sharedMesh) _meshHolder->mesh()->Clear();
  // The order matters: the renderer must exist before it gets the material, the description is
  // looked up by that material's name, and the mesh needs the description.
  CheckMeshComponent();
  InitTexturePackMaterial();
  InitConfig();
  UpdateMesh(true);

  if (isAnimation) {
    WorldMapUpdateManager::AddItem(Handle<WorldMapBaseQuad>(this));
  } else {
    WorldMapUpdateManager::RemoveItem(Handle<WorldMapBaseQuad>(this));
  }
}

void QuadSprite::Clear() {
  if (_meshHolder && _meshHolder->sharedMesh) _meshHolder->mesh()->Clear();
  isAnimation = false;
  // Without a template `ReInit` does nothing, so a cleared sprite stays empty until it gets a new
  // one.
  TexturePackPrefab = nullptr;
  WorldMapUpdateManager::RemoveItem(Handle<WorldMapBaseQuad>(this));
}

void QuadSprite::InitTexturePackMaterial() {
  const TexturePackMaterial& pack = AtlasOf(TexturePackPrefab);
  mat = pack.material;
  spriteConfig = pack.textureJsonConfig;
  if (_meshRenderer) _meshRenderer->SetSharedMaterial(mat);
}

void QuadSprite::InitConfig() {
  // `RestartAnimation` has dropped the old description, so each `ReInit` looks it up again.
  if (!TextureConfig && mat) TextureConfig = SharedConfig(*configTable, *mat, spriteConfig);
}

void QuadSprite::CheckMeshComponent() {
  SceneObject& object = sceneObject();
  _meshHolder = object.GetOrAddComponent<MeshHolder>();
  // Its own, so that the copies of one template never draw each other's frames.
  _meshHolder->mesh();
  _meshRenderer = object.GetOrAddComponent<MeshRenderer>();
}

void QuadSprite::UpdateMesh(bool isInit) {
  const Ref<Frame> found = TextureConfig ? TextureConfig->GetFrameInfoByName(currFrameName) : nullptr;
  if (!found || !_meshHolder || !_meshHolder->sharedMesh) return;
  // Worked out anew for each frame, since untrimmed sizes can differ; it overwrites any
  // `SourceOrigin` set by hand.
  if (IsCenterSourceOrigin) SourceOrigin = CentreOf(*found);
  CutFrame(*found, *TextureConfig, SourceOrigin, IsScale, PixelsPreUnit, vList, uvList);

  Mesh& mesh = *_meshHolder->mesh();
  mesh.SetVertices(vList);
  // Later frames reuse the same four vertices, so the triangles stay valid.
  if (isInit) mesh.SetTriangles(triList);
  mesh.SetUvs(uvList);
}

void QuadSprite::UpdateHandler() {
  if (_meshRenderer && !_meshRenderer->isVisible()) return;
  if (AdvanceAnimation(*this)) UpdateMesh(false);
}

void QuadSprite::OnFirstFrame() {
  if (!TexturePackPrefab) isAnimation = false;
}

void QuadSprite::OnDestroy() {
  mat = nullptr;
  _meshHolder = nullptr;
  _meshRenderer = nullptr;
  TexturePackPrefab = nullptr;
  WorldMapUpdateManager::RemoveItem(Handle<WorldMapBaseQuad>(this));
}

void UIQuadSprite::InitTexturePackMaterial() {
  const TexturePackMaterial& atlas = AtlasOf(TexturePackPrefab);
  mat = OwnAtlasMaterial(atlas);
  // With no material there is no description either, so the quad stays empty.
  if (!mat) return;
  spriteConfig = atlas.textureJsonConfig;
  if (_meshRenderer) _meshRenderer->SetSharedMaterial(mat);
}

}  // namespace motte
