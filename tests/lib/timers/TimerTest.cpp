/*
 * Schedules callbacks on vp_Timer, advances the game clock by seconds or single frames, and
 * compares the times at which the callbacks ran. Handles are the way to ask about an event, pause
 * it or run it early. Events are looked at once per frame, so tests that depend on the sweep count
 * frames, and a frame of length zero lets it run without moving the clock.
 */
#include "host/scene/Clock.h"
#include "lib/timers/vp_Timer.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class TimerTest : public Test {
 protected:
  // Records unscaled time, so the notes stay meaningful when the time scale is zero.
  Action Note() {
    return [this] { times.push_back(Clock::unscaledTime()); };
  }

  std::vector<float> times;
  Ref<vp_Timer::Handle> handle = New<vp_Timer::Handle>();
};

TEST_F(TimerTest, RunsAreCountedAndSpaced) {
  vp_Timer::In(1, Note(), 3, 0.5F, handle);
  // The last of three runs comes at 1 + 2 * 0.5 = 2, while the total counts three intervals: 1 + 3
  // * 0.5 = 2.5.
  EXPECT_EQ(handle->DurationLeft(), 2);
  EXPECT_EQ(handle->DurationTotal(), 2.5F);
  RunSeconds(4);
  EXPECT_THAT(times, ElementsAre(1, 1.5F, 2));
  EXPECT_FALSE(handle->Active());
  EXPECT_EQ(handle->IterationsTotal(), 3);
}

TEST_F(TimerTest, OnlyUnscaledEventsRunWhileTimeStandsStill) {
  Clock::SetTimeScale(0);
  // This event follows scaled time, so it stays due in the future for the whole test.
  vp_Timer::In(0.5F, Note());
  vp_Timer::In(1, Note(), nullptr, true);
  vp_Timer::Start(handle);
  RunSeconds(2);
  EXPECT_THAT(times, ElementsAre(1));
  EXPECT_NEAR(handle->Duration(), 2, kFrameTime);
}

TEST_F(TimerTest, DelayZeroAtClockZeroRuns) {
  vp_Timer::In(0, Note());
  // The clock is still at zero, so the event's due time is zero too and must not be mistaken for
  // no time at all.
  RunFrames(1, 0);
  EXPECT_THAT(times, SizeIs(1));
}

TEST_F(TimerTest, DestroyingAllStartsTheSweepAfresh) {
  // The first run ends the sweep with its one event, which would hold the next event back a frame.
  vp_Timer::In(0, Note());
  RunFrames(1, 0);
  vp_Timer::DestroyAll();
  vp_Timer::In(0, Note());
  RunFrames(1, 0);
  EXPECT_THAT(times, SizeIs(2));
}

TEST_F(TimerTest, APausedEventKeepsItsWaitAndNeverRuns) {
  vp_Timer::In(1, Note(), handle);
  RunSeconds(0.5);
  handle->SetPaused(true);
  RunSeconds(2);
  // Half a second was left when the event was paused, and the two seconds since then do not count.
  EXPECT_EQ(handle->TimeUntilNextIteration(), 0.5F);
  RunSeconds(5);
  EXPECT_THAT(times, IsEmpty());
  EXPECT_TRUE(handle->Active());
}

TEST_F(TimerTest, ExecuteRunsAPausedEventOnceAndItWaitsAgain) {
  vp_Timer::In(1, Note(), 3, 2, handle);
  RunSeconds(0.5);
  handle->SetPaused(true);
  RunSeconds(2);
  handle->Execute();
  RunFrames(1);
  EXPECT_THAT(times, SizeIs(1));
  EXPECT_EQ(handle->IterationsLeft(), 2);
  // The early run starts a full interval of 2 again, although the event is still paused.
  EXPECT_NEAR(handle->TimeUntilNextIteration(), 2, kFrameTime);

  RunSeconds(5);
  EXPECT_THAT(times, SizeIs(1));
  handle->SetPaused(false);
  RunSeconds(2.5);
  EXPECT_THAT(times, SizeIs(2));
}

TEST_F(TimerTest, AHandleAnswersOnlyForItsOwnEvent) {
  vp_Timer::In(1, Note(), handle);
  vp_Timer::In(0, Note(), handle);
  // Both events still count as active right after the handle moved to the second one; the first is
  // gone some frames later, long before its second is up.
  EXPECT_EQ(vp_Timer::EditorGetStats().Active, 2);
  RunFrames(3);
  EXPECT_EQ(vp_Timer::EditorGetStats().Inactive, 2);

  vp_Timer::In(1, Note());
  vp_Timer::In(1, Note());
  // The handle's event has ended, so neither running it nor clearing its id may touch the two new
  // events.
  handle->Execute();
  handle->SetId(0);
  RunSeconds(2);
  EXPECT_THAT(times, ElementsAre(Lt(1), Gt(1), Gt(1)));
}

TEST_F(TimerTest, AFrameLooksAtFiveHundredEvents) {
  for (int count = 0; count < 600; ++count) vp_Timer::In(1, Note());
  RunFrames(1, 0);
  RunFrames(1, 1);
  // One frame handles 500 of the 600 due events, and the next frame takes the remaining 100.
  EXPECT_THAT(times, SizeIs(500));
  RunFrames();
  EXPECT_THAT(times, SizeIs(600));
}

TEST_F(TimerTest, ACallbackMayFailOrDestroyAll) {
  const LogCapture log;
  vp_Timer::In(1, Note());
  vp_Timer::In(1, [] { throw Error("broken"); }, 2);
  vp_Timer::In(9, Note(), handle);
  // At 5 this drops the event due at 9, while the one it adds afterwards survives and runs at 6.
  vp_Timer::In(5, [this] {
    vp_Timer::DestroyAll();
    vp_Timer::In(1, Note());
  });
  RunSeconds(10);
  EXPECT_THAT(times, ElementsAre(1, 6));
  // The callback asked for two runs, and its first error does not cost it the second.
  EXPECT_EQ(log.Count("broken"), 2);
  EXPECT_FALSE(handle->Active());
}

TEST_F(TimerTest, EventsAreKnownByName) {
  vp_Timer::In(1, vp_Timer::ArgCallback([](const Value&) {}).Named("Fire"), ToValue(Values{1, "two"}), handle);
  vp_Timer::In(1, Note());
  EXPECT_EQ(handle->MethodInfo(), "Fire(1, two)");
  EXPECT_EQ(vp_Timer::EditorGetMethodInfo(1), "delegate()");
  EXPECT_EQ(vp_Timer::EditorGetMethodInfo(2), "Argument out of range.");
  vp_Timer::CancelAll("Fire");
  // The cancelled event still occupies its place in the list, now with id 0, so the other one
  // keeps index 1.
  EXPECT_EQ(vp_Timer::EditorGetMethodId(0), 0);
  EXPECT_NE(vp_Timer::EditorGetMethodId(1), 0);
}

TEST_F(TimerTest, ScriptsGetThePlainFormWhereItMatches) {
  // The callback notes "-" when it gets no argument and the argument itself otherwise. A leading
  // number is a run count in runs(2, handle), but in runs(7, 2, 0, handle) the 7 is the argument,
  // followed by two runs at interval 0.
  Script().Run(R"(
    local function runs(...)
      local seen = {}
      vp_Timer.In(0, function(...) seen[#seen + 1] = select("#", ...) == 0 and "-" or tostring((...)) end, ...)
      frames(6)
      return table.concat(seen)
    end
    local handle = vp_Timer.Handle()
    expect(runs(), "-") expect(runs(nil, true), "-") expect(runs(2, handle), "--") expect(runs(2, 0, nil, false), "--")
    expect(runs("x", handle), "x") expect(runs("x", 2, nil), "xx") expect(runs(7, 2, 0, handle), "77")
  )");
}

}  // namespace
}  // namespace motte::test
