/*
 * Checks the server clock by moving time by hand. Two tests write TimeUtil::unscaledTime or run
 * simulated seconds and compare the estimate and the number of update events; the others register
 * tick callbacks from Lua and C++ and see which run. StartTicking must come before RunSeconds in
 * the ticking tests, because it feeds the frame clock into TimeUtil and sets the phase of the
 * ticks.
 */
#include "host/scene/FrameLoop.h"
#include "lib/events/EventManager.h"
#include "lib/logging/LogManager.h"
#include "lib/util/TimeUtil.h"
#include "net/clock/ServerTimeManager.h"
#include "support/FreshWorld.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class ServerTimeManagerTest : public Test {
 protected:
  // The frame hook copies the clock at the Begin stage, and one frame runs before InitTime so that
  // the period starts from a current time.
  static void StartTicking() {
    FreshWorld::EachFrame(FrameLoop::Stage::Begin, [] { TimeUtil::unscaledTime = Clock::unscaledTime(); });
    RunFrames();
    ServerTimeManager::instance().InitTime();
    // Half a period, so that each second that follows holds exactly one tick.
    RunSeconds(0.5);
  }

  ServerTimeManager& clock = ServerTimeManager::instance();
};

TEST_F(ServerTimeManagerTest, TheEstimateRunsOnFromTheLastUpdate) {
  TimeUtil::unscaledTime = 10;
  EXPECT_EQ(clock.curTime(), 0);
  clock.UpdateTime(1'000'000);
  TimeUtil::unscaledTime = 12.5F;
  clock.UpdateTime(0);
  // 2.5 seconds after the update at second 10 the estimate is 1'000'000 + 2'500; the update with 0
  // has not moved it.
  EXPECT_EQ(clock.curTime(), 1'002'500);
  // 3'000'000 seconds are 3'000'000'000 ms, more than a signed 32-bit integer holds.
  TimeUtil::unscaledTime = 3'000'010;
  EXPECT_EQ(clock.curTime(), 3'001'000'000);
}

TEST_F(ServerTimeManagerTest, AStaleEstimateAsksOnceForAnUpdate) {
  int asked = 0;
  EventManager::instance().AddHandler("GAME_SERVER_TIME_UPDATE", [&](auto&&...) { ++asked; });
  // Ticks must go on while scaled time stands still.
  Clock::SetTimeScale(0);
  StartTicking();
  RunSeconds(20);
  clock.UpdateTime(5000);
  RunSeconds(15);
  EXPECT_EQ(asked, 0);
  RunSeconds(1);
  EXPECT_EQ(asked, 1);
  RunSeconds(20);
  EXPECT_EQ(asked, 1);
  // An update with 0 still allows the next request, though it brings no new time.
  clock.UpdateTime(0);
  RunSeconds(1);
  EXPECT_EQ(asked, 2);
}

TEST_F(ServerTimeManagerTest, ATickFlushesTheLogAndCallsASnapshotOfTheCallbacks) {
  Script lua;
  lua.Run(R"(
    local clock = GameFrameWork.ServerTimeManager.instance
    calls = ""
    local function note(parm) calls = calls .. parm end
    clock:AddTimeCountEvent("first", note, "replaced")
    clock:AddTimeCountEvent("removed", note, "r")
    clock:AddTimeCountEvent("first", function(parm)
      note(parm)
      clock:RemoveTimeCountEvent("removed")
      clock:AddTimeCountEvent("added", note, "a")
    end, "f")
    clock:InitTime()
  )");
  StartTicking();
  LogManager::instance().LogWarning("pending");
  RunSeconds(2);
  // The first tick gives "f": "removed" is gone before its turn and "added" waits for the next
  // tick, which gives "fa". The second "first" replaced the callback under that key.
  EXPECT_EQ(lua.Run("return calls"), "ffa");
  EXPECT_FALSE(LogManager::instance().isNeedWriteLog);
}

TEST_F(ServerTimeManagerTest, AnErrorEndsTheTickAndAClosedStateLosesItsCallbacks) {
  Script lua;
  const auto parm = New<Object>();
  clock.AddTimeCountEvent("script", FromValue<ServerTimeManager::TimeCountAction>(lua.Run("return error")), parm);
  int calls = 0;
  // Added after the script's callback, so the error raised there keeps this one from running in
  // the first tick.
  clock.AddTimeCountEvent("native", [&](const Value&) { ++calls; });
  StartTicking();
  RunSeconds(1);
  EXPECT_EQ(calls, 0);

  lua.state().Close();
  RunSeconds(1);
  EXPECT_EQ(calls, 1);
  // Only the local handle is left, so the clock has let go of the callback's parameter too.
  EXPECT_EQ(parm->ownerCount(), 1);
}

}  // namespace
}  // namespace motte::test
