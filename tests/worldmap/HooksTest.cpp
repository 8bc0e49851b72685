/*
 * World map state that outlives a single login is filled by hand, and `GameManager::clearWorldMap`
 * must empty it.
 */
#include "app/boot/GameManager.h"
#include "support/Testing.h"
#include "worldmap/cells/MapCellDataManager.h"
#include "worldmap/controller/WorldMapController.h"
#include "worldmap/quads/WorldMapBaseQuad.h"

namespace motte::test {
namespace {

TEST(WorldmapHooksTest, ARestartForgetsDescriptionsSpritesAndCells) {
  MapCellDataManager& cells = MapCellDataManager::GetInstance();
  int requests = 0;
  cells.Init([&](const MapCellDataManager::Keys&) { ++requests; });
  auto element = New<MapElementVO>();
  element->x = 1;
  cells.PushChangeCellData(element);
  // This cell is still waiting when the map is cleared, so its request must not go out later.
  cells.addToWait({5});
  WorldMapController::AllSpites->Set("oak.png", 1);
  WorldMapBaseQuad::configTable->Set("map", 2);

  GameManager::clearWorldMap();
  EXPECT_EQ(WorldMapController::AllSpites->Count(), 0);
  EXPECT_EQ(WorldMapBaseQuad::configTable->Count(), 0);
  EXPECT_TRUE(cells.cellDataTable.empty());
  EXPECT_TRUE(cells.cellTimeoutDict.empty());
  EXPECT_TRUE(cells.waitRequestList.empty());
  // A cell added after the clearing causes no request either. Emptying the waiting list is
  // therefore not enough: the callback given to `Init` must be dropped too.
  cells.addToWait({6});
  RunSeconds(2);
  EXPECT_EQ(requests, 0) << "the last login's requests end with it";
}

}  // namespace
}  // namespace motte::test
