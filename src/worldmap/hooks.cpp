/*
 * Fills three static callback slots of other classes with lambdas that capture nothing and work on
 * the world map's static state.
 */
#include "app/boot/GameManager.h"
#include "app/boot/GameStart.h"
#include "ui/scripted/LuaBuildItems.h"
#include "worldmap/cells/MapCellDataManager.h"
#include "worldmap/city/camera/SceneMove.h"
#include "worldmap/controller/WorldMapController.h"
#include "worldmap/effects/BirdEffectQuadSprite.h"
#include "worldmap/quads/WorldMapBaseQuad.h"
#include "worldmap/quads/WorldMapUpdateManager.h"

namespace motte {

/// Gives the framework below the world map's frame pass and restart, and what the city knows.
void ConnectWorldmap() {
  GameStart::updateWorldMap = [] { WorldMapUpdateManager::Update(); };
  // The timer ends before the cell data is cleared, so the clearing runs with it already stopped.
  GameManager::clearWorldMap = [] {
    WorldMapBaseQuad::configTable->Clear();
    BirdEffectQuadSprite::configTable->Clear();
    WorldMapController::AllSpites->Clear();
    MapCellDataManager::GetInstance().EndTimer();
    MapCellDataManager::GetInstance().ClearAllData();
    // Static flags outlive a restart; left true, `isMovingWithFingers` would go on reporting a
    // touch.
    SceneMove::isMove = false;
    SceneMove::isTouchTwo = false;
  };
  LuaBuildItems::isMovingWithFingers = [] { return SceneMove::isTouchTwo; };
}

}  // namespace motte
