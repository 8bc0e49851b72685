/*
 * Tests the cache of map cells and the queue that asks for stale ones. Storing or deleting a cell
 * stamps its time under the key (x << 16) | y, and that time decides whether addToWait puts the
 * key on the waiting list. A timer started by Init hands waiting keys to a callback each second
 * until EndTimer stops it. The tests move the clock with RunSeconds.
 */
#include "host/scene/Clock.h"
#include "support/Testing.h"
#include "worldmap/cells/MapCellDataManager.h"

namespace motte::test {
namespace {

Ref<MapElementVO> Element(int x, int y, int64_t id = 1) {
  auto element = New<MapElementVO>();
  element->x = x;
  element->y = y;
  element->elemId = id;
  return element;
}

class MapCellDataManagerTest : public Test {
 protected:
  MapCellDataManager& cells = MapCellDataManager::GetInstance();
  std::vector<MapCellDataManager::Keys> requests;
};

TEST_F(MapCellDataManagerTest, OnlyStaleCellsWaitAndAnUnsetTimeIsAlwaysStale) {
  RunSeconds(5);
  cells.PushChangeCellData(Element(3, 5));
  const int fresh = (3 << 16) | 5;
  const int invalid = 7;
  cells.InvaldateTimeout(invalid);
  // Key 9 was never stored and so has no time, which counts as stale like the reset time of 7; the
  // repeated 7 is dropped.
  cells.addToWait({fresh, invalid, 9, invalid});
  EXPECT_EQ(cells.waitRequestList, (MapCellDataManager::Keys{invalid, 9})) << "each key once, unknown ones too";

  RunSeconds(19);
  cells.addToWait({fresh});
  EXPECT_EQ(cells.waitRequestList.size(), 2U);
  // The total is now 19 + 1.1 = 20.1 s, just past the 20 s for which a cell stays fresh.
  RunSeconds(1.1);
  cells.addToWait({fresh});
  EXPECT_EQ(cells.waitRequestList.back(), fresh) << "20 s after its update";

  cells.waitRequestList.clear();
  cells.UpdateCellTimeout(fresh);
  cells.addToWait({fresh});
  EXPECT_TRUE(cells.waitRequestList.empty());
  cells.SetAllTimeOut();
  EXPECT_EQ(cells.GetCellPrevUpdateTime(fresh), 0);
  cells.addToWait({fresh});
  EXPECT_EQ(cells.waitRequestList, MapCellDataManager::Keys{fresh});
}

TEST_F(MapCellDataManagerTest, AStaleCellWaitsEvenInTheFirstSecondsOfTheClock) {
  // With the clock below 1 s, now minus 0 would look younger than 20 s, so a time of 0 has to
  // count as stale by itself.
  EXPECT_LT(Clock::unscaledTime(), 1);
  cells.InvaldateTimeout(4);
  cells.addToWait({4, 5});
  EXPECT_EQ(cells.waitRequestList, (MapCellDataManager::Keys{4, 5}));
}

TEST_F(MapCellDataManagerTest, EverySecondTheLatestHundredKeysAreAskedFor) {
  cells.Init([&](MapCellDataManager::Keys keys) {
    requests.push_back(keys);
    // The key added inside the callback must survive, so the sent keys have to leave the list
    // before the call, not after it.
    if (requests.size() == 1) cells.addToWait({1000});  // Waits for the next round.
  });
  MapCellDataManager::Keys keys;
  for (int key = 1; key <= 150; ++key) keys.push_back(key);
  cells.addToWait(keys);
  RunSeconds(0.9);
  EXPECT_TRUE(requests.empty());
  RunSeconds(0.2);
  ASSERT_EQ(requests.size(), 1U);
  // Of 150 keys the last 100 go out, 51 to 150. The older 50 are dropped, not postponed: the next
  // request holds just 1000.
  EXPECT_EQ(requests[0].size(), 100U);
  EXPECT_EQ(requests[0].front(), 51);
  EXPECT_EQ(requests[0].back(), 150);

  RunSeconds(1);
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[1], MapCellDataManager::Keys{1000});
  RunSeconds(1);
  EXPECT_EQ(requests.size(), 2U) << "nothing waits";

  cells.EndTimer();
  cells.addToWait({2000});
  RunSeconds(2);
  EXPECT_EQ(requests.size(), 2U);
  EXPECT_EQ(cells.waitRequestList, MapCellDataManager::Keys{2000});

  // A new start forgets everything.
  cells.PushChangeCellData(Element(1, 1));
  cells.Init(nullptr);
  EXPECT_TRUE(cells.waitRequestList.empty());
  EXPECT_FALSE(cells.GetCellData(1, 1));
  EXPECT_EQ(cells.GetCellPrevUpdateTime((1 << 16) | 1), 0);
}

TEST_F(MapCellDataManagerTest, ChangesAndDeletionsKeepTheCellsAndTheirTimes) {
  RunSeconds(2);
  const Ref<MapElementVO> a = Element(2, 4), b = Element(-1, 6, 2);
  // The null entry in the list is skipped.
  cells.PushChangeCellData(std::vector<Ref<MapElementVO>>{a, nullptr, b});
  EXPECT_EQ(cells.GetCellData(2, 4), a);
  EXPECT_EQ(cells.GetCellData((-1 << 16) | 6), b);
  EXPECT_NEAR(cells.GetCellPrevUpdateTime((2 << 16) | 4), Clock::unscaledTime(), 1e-6);

  const Ref<MapElementVO> replaced = Element(2, 4, 9);
  cells.PushChangeCellData(replaced);
  EXPECT_EQ(cells.GetCellData(2, 4)->elemId, 9);

  RunSeconds(1);
  cells.PushDeleteCellData(replaced);
  EXPECT_FALSE(cells.GetCellData(2, 4));
  EXPECT_NEAR(cells.GetCellPrevUpdateTime((2 << 16) | 4), Clock::unscaledTime(), 1e-6) << "a deletion is news too";
  cells.PushDeleteCellDataByPos(-1, 6);
  EXPECT_FALSE(cells.GetCellData(-1, 6));
  // Deleting a cell that was never stored still stamps its time.
  cells.PushDeleteCellData(std::vector<Ref<MapElementVO>>{Element(8, 8)});
  EXPECT_GT(cells.GetCellPrevUpdateTime((8 << 16) | 8), 0);

  cells.UpdateCellData(5, a);
  EXPECT_EQ(cells.GetCellData(5), a);
  cells.UpdateCellData(5, nullptr);
  EXPECT_FALSE(cells.GetCellData(5));
  EXPECT_FALSE(cells.GetCellData(12345));
  EXPECT_EQ(cells.GetCellPrevUpdateTime(12345), 0);
}

}  // namespace
}  // namespace motte::test
