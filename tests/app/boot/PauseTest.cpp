/*
 * Pauses and resumes the running game and checks the events sent to its listeners. Pausing sends
 * {true}; the resume is reported in a following frame, with a flag for reconnecting.
 */
#include "app/script/LuaManager.h"
#include "host/assets/SceneLoader.h"
#include "host/scene/FrameLoop.h"
#include "lib/events/EventManager.h"
#include "lib/script/LuaRuntime.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(PauseTest, TheFrameAfterAResumeSaysWhetherToReconnect) {
  const ScriptedGame game("forever()");
  game.PackAndOpen();
  SceneLoader::LoadNow("GameStart", SceneMode::Single);
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(LuaRuntime::mainUpdate); }));
  std::vector<Values> events;
  EventManager::instance().AddHandler("ON_APPLICATION_PAUSE",
                                      [&](auto&&, auto, const Values& args) { events.push_back(args); });

  // With a limit of 0, 60 seconds away are enough to reconnect and 59.5 are not. A limit of 120
  // raises the bar: 60 no longer suffice, 300 do.
  const struct {
    double away;
    int backlogLimit;
    bool needReconnect;
  } cases[] = {{59.5, 0, false}, {60, 120, false}, {60, 0, true}, {300, 120, true}};
  for (const auto& each : cases) {
    LuaManager::socketResponseCount = each.backlogLimit;
    FrameLoop::SetPaused(true);
    RunFrames(1, each.away);
    FrameLoop::SetPaused(false);
    // `exchange` also empties the list for the next check.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Values{true}));
    RunFrames(2);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Values{false, each.needReconnect})) << each.away;
  }
}

}  // namespace
}  // namespace motte::test
