/*
 * Registers the atlas, quad and tile classes with the type registry, under the names by which
 * scripts and lookups by string reach them. Each entry ties a string to a member pointer, so
 * renaming a C++ member leaves scripts working, while changing the string breaks those that use
 * it. A derived class names its base and adds what is its own. `DescribeWorldmapQuads` needs one
 * call on the registry.
 */
#include "host/core/Describe.h"
#include "host/scene/SceneObject.h"
#include "worldmap/quads/QuadImageScript.h"
#include "worldmap/quads/QuadSprite.h"
#include "worldmap/quads/QuadTile.h"
#include "worldmap/quads/TestScript.h"
#include "worldmap/quads/TexturePackConfig.h"
#include "worldmap/quads/TexturePackMaterial.h"
#include "worldmap/quads/WorldMapBaseQuad.h"

namespace motte {

void DescribeWorldmapQuads(Types& types) {
  types.Class<Frame>("Frame")
      .Unlisted()
      .Constructor<>()
      .Field("x", &Frame::x)
      .Field("y", &Frame::y)
      .Field("w", &Frame::w)
      .Field("h", &Frame::h)
      .Field("source_x", &Frame::source_x)
      .Field("source_y", &Frame::source_y)
      .Field("source_w", &Frame::source_w)
      .Field("source_h", &Frame::source_h)
      .Field("rotated", &Frame::rotated)
      .Field("trimmed", &Frame::trimmed);

  // The two sizes have a getter and no setter, so a script can read them but not change them.
  // `FramesTable` is a plain field.
  types.Class<TexturePackConfig>("TexturePackConfig")
      .Unlisted()
      .Constructor<std::string_view>()
      .Method("GetFrameInfoByName", &TexturePackConfig::GetFrameInfoByName)
      .Property("TextureWidth", &TexturePackConfig::TextureWidth)
      .Property("TextureHeight", &TexturePackConfig::TextureHeight)
      .Field("FramesTable", &TexturePackConfig::FramesTable);

  types.Class<TexturePackMaterial, Component>("TexturePackMaterial")
      .Unlisted()
      .Field("material", &TexturePackMaterial::material, kStored)
      .Field("textureJsonConfig", &TexturePackMaterial::textureJsonConfig, kStored);

  // `configTable` is read through a function, so a script sees the table that is current at that
  // moment, even after a replacement. Writing goes through `SetConfigTable`, which turns nil into
  // an empty table; a plain field would let nil in and break the next `LoadPackConfig`.
  types.Class<WorldMapBaseQuad, Component>("WorldMapBaseQuad")
      .Method("UpdateHandler", &WorldMapBaseQuad::UpdateHandler)
      .StaticMethod("LoadPackConfig", &WorldMapBaseQuad::LoadPackConfig)
      .StaticProperty("configTable", [] { return WorldMapBaseQuad::configTable; }, &WorldMapBaseQuad::SetConfigTable);

  types.Class<QuadSprite, WorldMapBaseQuad>("QuadSprite")
      .Method("ReInit", &QuadSprite::ReInit)
      .Method("Clear", &QuadSprite::Clear)
      .Method("InitTexturePackMaterial", &QuadSprite::InitTexturePackMaterial)
      .Method("UpdateMesh", &QuadSprite::UpdateMesh)
      .Defaults(false)
      .Field("TexturePackPrefab", &QuadSprite::TexturePackPrefab, kScriptStored)
      .Field("PixelsPreUnit", &QuadSprite::PixelsPreUnit, kScriptStored)
      .Field("SourceOrigin", &QuadSprite::SourceOrigin, kScriptStored)
      .Field("IsCenterSourceOrigin", &QuadSprite::IsCenterSourceOrigin, kScriptStored)
      .Field("SpriteNames", &QuadSprite::SpriteNames, kScriptStored)
      .Field("FPS", &QuadSprite::FPS, kScriptStored)
      .Field("IsLoop", &QuadSprite::IsLoop, kScriptStored)
      .Field("IsScale", &QuadSprite::IsScale, kScriptStored)
      .Field("mat", &QuadSprite::mat)
      .Field("frameIndex", &QuadSprite::frameIndex)
      .Field("currFrameName", &QuadSprite::currFrameName);

  types.Class<UIQuadSprite, QuadSprite>("UIQuadSprite")
      .StaticMethod("GenerateMaterial", &UIQuadSprite::GenerateMaterial);

  // `InitTexturePackMaterial` is virtual, and a call through its member pointer reaches the
  // override of the object's real class. The settings carry `kScriptStored`; `TextureConfig` and
  // `mat` carry no such flag, and `spriteConfig` is not registered.
  types.Class<QuadTile, WorldMapBaseQuad>("QuadTile")
      .Method("ReInit", &QuadTile::ReInit)
      .Method("Clear", &QuadTile::Clear)
      .Method("InitTexturePackMaterial", &QuadTile::InitTexturePackMaterial)
      .Method("UpdateMesh", &QuadTile::UpdateMesh)
      .Field("TexturePackPrefab", &QuadTile::TexturePackPrefab, kScriptStored)
      .Field("PixelsPreUnit", &QuadTile::PixelsPreUnit, kScriptStored)
      .Field("SourceOrigin", &QuadTile::SourceOrigin, kScriptStored)
      .Field("TileResName", &QuadTile::TileResName, kScriptStored)
      .Field("ShowMask", &QuadTile::ShowMask, kScriptStored)
      .Field("TextureConfig", &QuadTile::TextureConfig)
      .Field("mat", &QuadTile::mat);

  // The override of `InitTexturePackMaterial` needs no entry here, since the one of `QuadTile`
  // already dispatches to it.
  types.Class<UIQuadTile, QuadTile>("UIQuadTile").StaticMethod("GenerateMaterial", &UIQuadTile::GenerateMaterial);

  types.Class<QuadImageScript, Component>("QuadImageScript")
      .Unlisted()
      .Field("Mat", &QuadImageScript::Mat, kStored)
      .Field("SpriteSetting", &QuadImageScript::SpriteSetting, kStored)
      .Field("PixelsPreUnit", &QuadImageScript::PixelsPreUnit, kStored)
      .Field("SpriteName", &QuadImageScript::SpriteName, kStored);

  types.Class<TestScript, Component>("TestScript").Unlisted();
}

}  // namespace motte
