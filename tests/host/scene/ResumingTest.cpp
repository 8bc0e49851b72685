/*
 * Runs Lua coroutines as routines of a component and checks when they go on, when they end and
 * which ones are refused. Scripts leave notes or count their steps in Lua globals, and the C++
 * side advances frames by hand and reads those globals between them. A second log, captured in
 * C++, shows which errors were reported.
 */
#include "host/scene/Clock.h"
#include "host/scene/Resuming.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class ResumingTest : public Test {
 protected:
  ResumingTest() {
    script.Set("runner", &runner);
    script.Run(R"(
      log = {}
      function note(text) log[#log + 1] = text end
      function taken() local text = table.concat(log, " "); log = {}; return text end
    )");
  }
  // Reading also empties the Lua log, so each check sees only the notes made since the one before.
  std::string Taken() { return script.Run("return taken()").AsText(); }

  Script script;
  Transform& runner = SceneObject::Create("runner")->transform();
  const LogCapture log;
};

TEST_F(ResumingTest, ACoroutineRunsAsARoutineOfAComponentAndWaitsForWhatItYields) {
  script.Run(R"(
    local inner = coroutine.create(function()
      note("inner")
      coroutine.yield()
      note("inner end")
    end)
    co = coroutine.create(function()
      note("begin")
      coroutine.yield()
      note("next frame")
      coroutine.yield(Host.Wait.Seconds(0.5))
      note("half a second")
      coroutine.yield(inner)
      note("after inner")
      coroutine.yield(Host.Wait.Until(function() return ready end))
      note("ready")
    end)
    runner:StartCoroutine(co)
  )");
  EXPECT_EQ(Taken(), "begin");
  RunFrames(1, 0.25);
  EXPECT_EQ(Taken(), "next frame");
  RunFrames(1, 0.25);
  EXPECT_EQ(Taken(), "");
  RunFrames(1, 0.25);
  // The wait began in the first frame, so two frames of 0.25 complete it. The inner coroutine
  // starts in the same frame that yields it, and the outer one goes on in the frame in which the
  // inner one ends.
  EXPECT_EQ(Taken(), "half a second inner");
  RunFrames(1, 0.25);
  EXPECT_EQ(Taken(), "inner end after inner");
  RunFrames(3);
  script.Run("ready = true");
  RunFrames(1);
  EXPECT_EQ(Taken(), "ready");
  EXPECT_EQ(script.Run("return coroutine.status(co)"), "dead");
  EXPECT_EQ(log.text(), "");
}

TEST_F(ResumingTest, ARoutineOfACoroutineEndsWithItsComponentItsErrorOrItsState) {
  script.Run(R"(
    counted = 0
    local function count() while true do counted = counted + 1; coroutine.yield() end end
    forever, stopped = coroutine.create(count), coroutine.create(count)
    runner:StartCoroutine(forever)
    runner:StopCoroutine(runner:StartCoroutine(stopped))
    runner:StartCoroutine(coroutine.create(function()
      coroutine.yield()
      error("broken on purpose")
    end))
  )");
  // Starting runs a coroutine at once up to its first yield, so both counters have counted before
  // any frame; after that only forever goes on.
  EXPECT_EQ(script.Run("return counted"), 2.0);
  RunFrames(1);
  EXPECT_EQ(script.Run("return counted"), 3.0);
  RunFrames(2);
  EXPECT_EQ(script.Run("return counted"), 5.0);
  EXPECT_EQ(log.Count("broken on purpose"), 1);
  EXPECT_EQ(log.Count("stack traceback"), 1);

  // It is destroyed at the end of the frame.
  runner.sceneObject().Destroy();
  RunFrames(3);
  // The object still lives through the frame in which it is destroyed, so forever counts once
  // more, from 5 to 6, and then rests, still suspended and able to start again.
  EXPECT_EQ(script.Run("return counted"), 6.0);
  EXPECT_EQ(script.Run("return coroutine.status(forever)"), "suspended");

  // One whose state closes ends in its next frame.
  const auto other = SceneObject::Create("other");
  script.Set("other", &other->transform());
  script.Run("other:StartCoroutine(forever)");
  RunFrames(1);
  // Starting it again counts to 7 at once, and the frame makes it 8.
  EXPECT_EQ(script.Run("return counted"), 8.0);
  const LogCapture closing;
  script.state().Close();
  RunFrames(2);
  EXPECT_EQ(closing.text(), "");
}

TEST_F(ResumingTest, OnlyACoroutineThatCanGoOnStarts) {
  // The variable self is declared before it is assigned so that the function inside can see it.
  // Its failure comes back as the results of coroutine.resume.
  script.Run(R"(
    fails("Expected a coroutine", runner.StartCoroutine, runner, function() end)
    fails("Expected a coroutine", runner.StartCoroutine, runner, nil)
    local done = coroutine.create(function() end)
    coroutine.resume(done)
    fails("has ended", runner.StartCoroutine, runner, done)
    -- A coroutine that starts itself is running, and so cannot.
    local self
    self = coroutine.create(function() runner:StartCoroutine(self) end)
    local ok, failure = coroutine.resume(self)
    expect(ok, false)
    expect(failure:find("has ended, or is running") ~= nil, true)
  )");
  EXPECT_THAT([] { (void)Resuming(nullptr); }, FailsWith("Expected a coroutine"));
  RunFrames(1);

  // Called from C++, it takes arguments and gives what it yields.
  const Ref<Callable> co(
      script.Run("return coroutine.create(function(a) local b = coroutine.yield(a + 1); error(b, 0) end)")
          .As<Callable>());
  ASSERT_TRUE(co && co->isResumable());
  EXPECT_EQ(co->Call(1), 2.0);
  EXPECT_TRUE(co->isAlive());
  // The argument becomes the result of the pending yield and is then raised as an error. The call
  // logs that error and gives an empty value instead of throwing.
  EXPECT_EQ(co->Call("last words"), Value());
  EXPECT_FALSE(co->isAlive());
  EXPECT_EQ(log.Count("last words"), 1);
  EXPECT_EQ(co->Call(), Value());
  EXPECT_EQ(log.Count("cannot resume a coroutine that is dead"), 1);
}

}  // namespace
}  // namespace motte::test
