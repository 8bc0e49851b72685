#include "worldmap/quads/QuadSprite.h"

#include <utility>

#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "worldmap/quads/Atlases.h"
#include "worldmap/quads/TexturePackConfig.h"
#include "worldmap/quads/TexturePackMaterial.h"
#include "worldmap/quads/WorldMapUpdateManager.h"

namespace motte {
namespace {

/// The four corners' texture coordinates, v upwards from the atlas's bottom: top-left, bottom-left, top-right,
/// bottom-right.
void FrameCorners(const Frame& f, float W, float H, std::vector<Vector2>& uv) {
  const auto at = [&](float x, float y) { return Vector2{x / W, (H - y) / H}; };
  const auto x = static_cast<float>(f.x), y = static_cast<float>(f.y);
  const auto w = static_cast<float>(f.w), h = static_cast<float>(f.h);
  if (f.rotated) {
    uv = {at(x + h, y), at(x, y), at(x + h, y + w), at(x, y + w)};
  } else {
    uv = {at(x, y), at(x, y + h), at(x + w, y), at(x + w, y + h)};
  }
}

}  // namespace

void QuadSprite::ReInit() {
  if (!TexturePackPrefab || SpriteNames.empty()) return;
  isAnimation = SpriteNames.size() > 1;
  waitTime = 0;
  frameIndex = 0;
  currFrameName = SpriteNames.front();
  TextureConfig = nullptr;
  frameTime = 1.0F / static_cast<float>(FPS);

  if (_meshHolder && _meshHolder->sharedMesh) _meshHolder->mesh()->Clear();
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
  if (!TextureConfig && mat) TextureConfig = SharedConfig(*mat, spriteConfig);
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
  const Frame& f = *found;
  FrameCorners(f, static_cast<float>(TextureConfig->TextureWidth()), static_cast<float>(TextureConfig->TextureHeight()),
               uvList);

  if (IsCenterSourceOrigin) SourceOrigin = {static_cast<float>(f.source_w / 2), static_cast<float>(f.source_h / 2)};
  const float left = static_cast<float>(f.source_x) - SourceOrigin.x;
  const float top = SourceOrigin.y - static_cast<float>(f.source_y);
  const auto w = static_cast<float>(f.w), h = static_cast<float>(f.h);
  vList = {{left, top, 0}, {left, top - h, 0}, {left + w, top, 0}, {left + w, top - h, 0}};

  if (IsScale) {
    // Mirrored about the pivot's vertical line; vertex 0 stays top-left.
    std::swap(uvList[0], uvList[2]);
    std::swap(uvList[1], uvList[3]);
    vList = {{-vList[2].x, vList[2].y, 0},
             {-vList[3].x, vList[3].y, 0},
             {-vList[0].x, vList[0].y, 0},
             {-vList[1].x, vList[1].y, 0}};
  }
  for (Vector3& vertex : vList) vertex = vertex / static_cast<float>(PixelsPreUnit);

  Mesh& mesh = *_meshHolder->mesh();
  mesh.SetVertices(vList);
  if (isInit) mesh.SetTriangles(triList);
  mesh.SetUvs(uvList);
}

void QuadSprite::UpdateHandler() {
  if (!isAnimation || (_meshRenderer && !_meshRenderer->isVisible())) return;
  waitTime += Clock::deltaTime();
  if (waitTime < frameTime) return;
  // Scripts may have set the index anywhere.
  if (frameIndex < 0 || std::cmp_greater_equal(frameIndex, SpriteNames.size())) {
    frameIndex = 0;
    if (!IsLoop) {
      isAnimation = false;
      return;
    }
  }
  currFrameName = SpriteNames[frameIndex];
  ++frameIndex;
  waitTime = 0;
  UpdateMesh(false);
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
  if (!mat) return;
  spriteConfig = atlas.textureJsonConfig;
  if (_meshRenderer) _meshRenderer->SetSharedMaterial(mat);
}

}  // namespace motte
