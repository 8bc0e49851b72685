/*
 * Describes the two effect components to the type registry, tying each name in quotes to a C++
 * member and each class to its base. The names are plain strings, so renaming a member in C++
 * leaves its described name as it was.
 */
#include "host/core/Describe.h"
#include "host/scene/SceneObject.h"
#include "worldmap/effects/BirdEffectQuadSprite.h"
#include "worldmap/effects/QuadUVAnimation.h"
#include "worldmap/quads/TexturePackConfig.h"

namespace motte {

void DescribeWorldmapEffects(Types& types) {
  // The playback state, such as frameIndex, waitTime and currFrameName, is left out of the
  // description. InitTexturePackMaterial is listed as a method, whereas UpdateHandler and
  // UpdateMesh are not. Unlike the other fields here, mat carries no storage flag:
  // InitTexturePackMaterial takes it from the template.
  types.Class<BirdEffectQuadSprite, WorldMapBaseQuad>("BirdEffectQuadSprite")
      .Method("ReInit", &BirdEffectQuadSprite::ReInit)
      .Method("Clear", &BirdEffectQuadSprite::Clear)
      .Method("InitTexturePackMaterial", &BirdEffectQuadSprite::InitTexturePackMaterial)
      .Field("TexturePackPrefab", &BirdEffectQuadSprite::TexturePackPrefab, kScriptStored)
      .Field("PixelsPreUnit", &BirdEffectQuadSprite::PixelsPreUnit, kScriptStored)
      .Field("SourceOrigin", &BirdEffectQuadSprite::SourceOrigin, kScriptStored)
      .Field("IsCenterSourceOrigin", &BirdEffectQuadSprite::IsCenterSourceOrigin, kScriptStored)
      .Field("SpriteNames", &BirdEffectQuadSprite::SpriteNames, kScriptStored)
      .Field("FPS", &BirdEffectQuadSprite::FPS, kScriptStored)
      .Field("IsLoop", &BirdEffectQuadSprite::IsLoop, kScriptStored)
      .Field("color", &BirdEffectQuadSprite::color, kScriptStored)
      .Field("IsResve", &BirdEffectQuadSprite::IsResve, kScriptStored)
      .Field("mat", &BirdEffectQuadSprite::mat);

  // Set in the scene, and driven by the engine's hooks alone.
  types.Class<QuadUVAnimation, Component>("QuadUVAnimation")
      .Unlisted()
      .Field("TileWidth", &QuadUVAnimation::TileWidth, kStored)
      .Field("TileHeight", &QuadUVAnimation::TileHeight, kStored)
      .Field("StartX", &QuadUVAnimation::StartX, kStored)
      .Field("StartY", &QuadUVAnimation::StartY, kStored)
      .Field("Cols", &QuadUVAnimation::Cols, kStored)
      .Field("Rows", &QuadUVAnimation::Rows, kStored)
      .Field("TileCount", &QuadUVAnimation::TileCount, kStored)
      .Field("OffsetIndex", &QuadUVAnimation::OffsetIndex, kStored)
      .Field("Fps", &QuadUVAnimation::Fps, kStored)
      .Field("IsLoop", &QuadUVAnimation::IsLoop, kStored);
}

}  // namespace motte
