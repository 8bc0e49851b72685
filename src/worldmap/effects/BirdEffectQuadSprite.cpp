/*
 * Draws one atlas frame on a four-cornered mesh and changes it as the animation advances. ReInit
 * builds the mesh, takes the material and frame table from the atlas, and joins the update manager
 * if the quad is animated. From then on UpdateHandler redraws when the frame has changed, until
 * Clear or OnDestroy leaves the manager.
 */
#include "worldmap/effects/BirdEffectQuadSprite.h"

#include "host/scene/SceneObject.h"
#include "worldmap/quads/Atlases.h"
#include "worldmap/quads/TexturePackConfig.h"
#include "worldmap/quads/TexturePackMaterial.h"
#include "worldmap/quads/WorldMapUpdateManager.h"

namespace motte {

void BirdEffectQuadSprite::ReInit() {
  // Without an atlas or names nothing changes, so an earlier picture and registration stay.
  if (!TexturePackPrefab || SpriteNames.empty()) return;
  RestartAnimation(*this);
  // The order matters: this step finds the renderer that the next one gives its material,
  // InitConfig needs that material, and UpdateMesh needs the frame table from InitConfig.
  CheckMeshComponent();
  InitTexturePackMaterial();
  InitConfig();
  UpdateMesh();

  if (isAnimation) {
    WorldMapUpdateManager::AddItem(Handle<WorldMapBaseQuad>(this));
  } else {
    WorldMapUpdateManager::RemoveItem(Handle<WorldMapBaseQuad>(this));
  }
}

void BirdEffectQuadSprite::Clear() {
  if (_meshHolder && _meshHolder->sharedMesh) _meshHolder->mesh()->Clear();
  isAnimation = false;
  TexturePackPrefab = nullptr;
  WorldMapUpdateManager::RemoveItem(Handle<WorldMapBaseQuad>(this));
}

void BirdEffectQuadSprite::InitTexturePackMaterial() {
  const TexturePackMaterial& pack = AtlasOf(TexturePackPrefab);
  mat = pack.material;
  spriteConfig = pack.textureJsonConfig;
  if (_meshRenderer) _meshRenderer->SetSharedMaterial(mat);
}

void BirdEffectQuadSprite::InitConfig() {
  if (!TextureConfig && mat) TextureConfig = SharedConfig(*configTable, *mat, spriteConfig);
}

void BirdEffectQuadSprite::CheckMeshComponent() {
  SceneObject& object = sceneObject();
  _meshHolder = object.GetOrAddComponent<MeshHolder>();
  Mesh& mesh = *_meshHolder->mesh();
  cList.assign(4, color);
  mesh.SetVertices(vList);
  mesh.SetTriangles(triList);
  mesh.SetColors(cList);
  mesh.SetUvs(uvList);
  _meshRenderer = object.GetOrAddComponent<MeshRenderer>();
}

void BirdEffectQuadSprite::UpdateMesh() {
  const Ref<Frame> found = TextureConfig ? TextureConfig->GetFrameInfoByName(currFrameName) : nullptr;
  // An unknown frame name leaves the mesh showing what it showed before.
  if (!found || !_meshHolder || !_meshHolder->sharedMesh) return;
  // This overwrites SourceOrigin, so a pivot set by hand lasts only while the centring flag is
  // off.
  if (IsCenterSourceOrigin) SourceOrigin = CentreOf(*found);
  CutFrame(*found, *TextureConfig, SourceOrigin, IsResve, PixelsPreUnit, vList, uvList);
  Mesh& mesh = *_meshHolder->mesh();
  mesh.SetVertices(vList);
  mesh.SetUvs(uvList);
}

void BirdEffectQuadSprite::UpdateHandler() {
  if (AdvanceAnimation(*this)) UpdateMesh();
}

void BirdEffectQuadSprite::OnFirstFrame() {
  // ReInit does nothing without an atlas, so the animation flag is dropped here instead.
  if (!TexturePackPrefab) isAnimation = false;
}

void BirdEffectQuadSprite::OnDestroy() { WorldMapUpdateManager::RemoveItem(Handle<WorldMapBaseQuad>(this)); }

}  // namespace motte
