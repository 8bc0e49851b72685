/*
 * Flips through the tiles of a texture by rewriting a mesh's texture coordinates. UpdateProperty
 * turns pixel sizes into texture fractions and takes the mesh; a routine then alternates between
 * showing a frame and waiting. Becoming enabled or visible starts that routine unless one is
 * running, and isCorutineStarted keeps it to one.
 */
#include "worldmap/effects/QuadUVAnimation.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "host/render/MeshHolder.h"
#include "host/render/Texture.h"
#include "host/scene/SceneObject.h"

namespace motte {
namespace {

float Ratio(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

}  // namespace

void QuadUVAnimation::UpdateProperty() {
  _renderer = GetComponent<Renderer>();
  const Ref<Material> material = _renderer ? _renderer->sharedMaterial() : nullptr;
  const Ref<Texture> texture = material ? material->mainTexture() : nullptr;
  TextureWidth = texture ? texture->width() : 0;
  TextureHeight = texture ? texture->height() : 0;
  deltaFps = Fps > 0 ? 1.0F / static_cast<float>(Fps) : std::numeric_limits<float>::infinity();
  UVTileWidth = Ratio(TileWidth, TextureWidth);
  UVTileHeight = Ratio(TileHeight, TextureHeight);
  UVStartX = Ratio(StartX, TextureWidth);
  // Texture coordinates grow upwards but StartY counts downwards: 128 in a texture 512 high gives
  // 0.75.
  UVStartY = 1 - Ratio(StartY, TextureHeight);

  // Its own copy, so that the copies of a template do not animate in step.
  if (const Handle<MeshHolder> holder = GetComponent<MeshHolder>(); holder && holder->sharedMesh) {
    quadMesh = holder->mesh();
  }
}

void QuadUVAnimation::OnCreate() { UpdateProperty(); }

void QuadUVAnimation::OnEnable() {
  // The first time comes right after OnCreate, which has done it.
  if (isInizialised) UpdateProperty();
  isInizialised = true;
  isVisible = true;
  StartStepping();
}

void QuadUVAnimation::OnDisable() {
  isVisible = false;
  StopRoutine(_routine);
  // Reset here because a routine stopped during its wait doesn't reach its own reset.
  isCorutineStarted = false;
}

void QuadUVAnimation::OnBecameVisible() {
  isVisible = true;
  StartStepping();
}

// The routine sees this after its current wait; if the quad is visible again by then, it simply
// goes on.
void QuadUVAnimation::OnBecameInvisible() { isVisible = false; }

void QuadUVAnimation::StartStepping() {
  if (!isCorutineStarted) _routine = StartRoutine(Step());
}

Routine QuadUVAnimation::Step() {
  isCorutineStarted = true;
  while (isVisible && HasMore()) {
    ShowFrame();
    // Asked again before the wait, so that a clip played once ends right after its last frame.
    if (!HasMore()) break;
    co_await Wait::Seconds(deltaFps);
  }
  isCorutineStarted = false;
}

void QuadUVAnimation::ShowFrame() {
  if (frameIndex < 0 || frameIndex >= TileCount) frameIndex = 0;
  const int64_t cols = std::max(Cols, 1);
  const int64_t k = int64_t{frameIndex} + OffsetIndex;
  // Floored, so that a negative offset still lands inside a row.
  const int64_t row = k >= 0 ? k / cols : -((-k + cols - 1) / cols);
  const int64_t column = k - row * cols;
  const float x0 = UVStartX + static_cast<float>(column) * UVTileWidth;
  const float y0 = UVStartY - UVTileHeight - static_cast<float>(row) * UVTileHeight;
  // Counted even without a mesh, so that a clip played once still ends.
  ++frameIndex;
  if (!quadMesh) return;

  _uvs = quadMesh->uvs();
  // Coordinates after the first four keep their values.
  _uvs.resize(std::max<size_t>({_uvs.size(), quadMesh->vertices().size(), 4}));
  const float w = UVTileWidth, h = UVTileHeight;
  _uvs[0] = {x0, y0};
  _uvs[1] = {x0 + w, y0 + h};
  _uvs[2] = {x0 + w, y0};
  _uvs[3] = {x0, y0 + h};
  quadMesh->SetUvs(_uvs);
}

}  // namespace motte
