/*
 * Registers the four classes of this folder with the type table, under the names by which scripts
 * reach them. Each entry ties a text name to a C++ member, so renaming a member in C++ leaves
 * scripts working as long as the text stays. The odd spellings, such as AllSpites and
 * PixelPreMeter, are therefore part of what scripts depend on.
 */
#include "host/core/Describe.h"
#include "host/render/Camera.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/script/LuaTable.h"
#include "resources/reporting/MemoryStream.h"
#include "worldmap/controller/WorldMapBaseSprite.h"
#include "worldmap/controller/WorldMapBattleController.h"
#include "worldmap/controller/WorldMapController.h"
#include "worldmap/controller/WorldMapData.h"

namespace motte {
namespace {

// Stands in for a plain field entry, so that callBack can be registered with a setter and a null
// getter.
void SetCallBack(WorldMapBaseSprite& sprite, const Callback<void(const Value&)>& callBack) {
  sprite.callBack = callBack;
}

}  // namespace

void DescribeWorldmapController(Types& types) {
  // The default for LoadSprite's priority is repeated in this table, because a pointer to a member
  // function does not carry default arguments; keep it equal to the one in the header. AllSpites
  // goes through SetAllSpites so that a script's nil becomes an empty table, which matters because
  // its users call through it without a test.
  types.Class<WorldMapController, Component>("WorldMapController")
      .Method("CreateBackQuad", &WorldMapController::CreateBackQuad)
      .Method("CreateDecQuad", &WorldMapController::CreateDecQuad)
      .Method("CreateBuildingQuad", &WorldMapController::CreateBuildingQuad)
      .Method("CreateMonsterQuad", &WorldMapController::CreateMonsterQuad)
      .Method("CreateWonderQuad", &WorldMapController::CreateWonderQuad)
      .Method("SetTilesPosition", &WorldMapController::SetTilesPosition)
      .Method("LoadSprite", &WorldMapController::LoadSprite)
      .Defaults(false)
      .Method("MapMoveSend", &WorldMapController::MapMoveSend)
      .Method("Clear", &WorldMapController::Clear)
      .Field("TileQuad", &WorldMapController::TileQuad, kScriptStored)
      .Field("TileQuadDec", &WorldMapController::TileQuadDec, kScriptStored)
      .Field("TileBuilding", &WorldMapController::TileBuilding, kScriptStored)
      .Field("PoolAddStep", &WorldMapController::PoolAddStep, kScriptStored)
      .Field("PoolSpecialAddStep", &WorldMapController::PoolSpecialAddStep, kScriptStored)
      .Field("PixelPreMeter", &WorldMapController::PixelPreMeter, kScriptStored)
      .StaticProperty(
          "AllSpites", [] { return WorldMapController::AllSpites; }, &WorldMapController::SetAllSpites)
      .Field("SpriteNames", &WorldMapController::SpriteNames);

  // CopyStream belongs to the class and needs no instance. The inflating function and tileDataList
  // are not named here.
  types.Class<WorldMapData>("WorldMapData")
      .StaticProperty("instance", &WorldMapData::instance)
      .Method("InitData", &WorldMapData::InitData)
      .Method("LoadTileConfigData", &WorldMapData::LoadTileConfigData)
      .StaticMethod("CopyStream", &WorldMapData::CopyStream);

  // The settings carry kScriptStored, while frameIndex, callBackParam and stopPlay, which change
  // as the animation runs, do not. The internal waitTime, curLoop and isAnimation are not named at
  // all.
  types.Class<WorldMapBaseSprite, WorldMapBaseQuad>("WorldMapBaseSprite")
      .Method("ChangeSprite", &WorldMapBaseSprite::ChangeSprite)
      .Method("UpdateHandler", &WorldMapBaseSprite::UpdateHandler)
      .Method("Clear", &WorldMapBaseSprite::Clear)
      .Field("spriteRenderer", &WorldMapBaseSprite::spriteRenderer, kScriptStored)
      .Field("frameIndex", &WorldMapBaseSprite::frameIndex)
      .Field("frameTime", &WorldMapBaseSprite::frameTime, kScriptStored)
      .Field("spriteNames", &WorldMapBaseSprite::spriteNames, kScriptStored)
      .Field("targetLoop", &WorldMapBaseSprite::targetLoop, kScriptStored)
      .Property("callBack", nullptr, &SetCallBack)
      .Field("callBackParam", &WorldMapBaseSprite::callBackParam)
      .Field("autoStop", &WorldMapBaseSprite::autoStop, kScriptStored)
      .Field("stopPlay", &WorldMapBaseSprite::stopPlay);

  types.Class<WorldMapBattleController, ThreadMonoBehavior>("WorldMapBattleController")
      .Unlisted()
      .Field("FollowCamera", &WorldMapBattleController::FollowCamera, kStored);
}

}  // namespace motte
