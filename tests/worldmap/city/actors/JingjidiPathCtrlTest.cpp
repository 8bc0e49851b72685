/*
 * Checks that a path shrinks its numbered dots in turn, removes them and then goes itself.
 * MakePath builds the dots and adds the component, PlayHide starts the run, and the tests count
 * frames of 1/32 s from there. A handle turns false once its object is destroyed, which is how
 * they see that a dot or the path is gone.
 */
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "worldmap/city/actors/JingjidiPathCtrl.h"

namespace motte::test {
namespace {

/// A path with dots of the given names, at scale 1.
class JingjidiPathCtrlTest : public Test {
 protected:
  Handle<JingjidiPathCtrl> MakePath(const std::vector<std::string>& names) {
    path = SceneObject::Create("Path");
    for (const std::string& name : names) dots.push_back(SceneObject::Create(name, path->transform())->transform());
    return path->AddComponent<JingjidiPathCtrl>();
  }
  // Reads x alone, and needs a dot that still exists.
  float scaleOf(size_t dot) const { return dots[dot]->localScale().x; }

  Handle<SceneObject> path;
  std::vector<Handle<Transform>> dots;
};

TEST_F(JingjidiPathCtrlTest, TheDotsShrinkAwayOneAfterAnother) {
  const Handle<JingjidiPathCtrl> control = MakePath({"dian1", "dian2", "dian3"});
  RunFrames(20);
  EXPECT_EQ(scaleOf(0), 1) << "nothing happens before it is played";
  EXPECT_TRUE(path->SendMessage("PlayHide"));

  // A dot starts every half second of game time and ticks at once.
  RunFrames(15);
  EXPECT_EQ(scaleOf(0), 1);
  RunFrames(1);
  // Frame 16 is the 0.5 s mark. Shrinking begins at 0.15 whatever scale the dot had, so this one
  // tick takes it from 1 to 0.145625.
  EXPECT_FLOAT_EQ(scaleOf(0), Lerp(0.15F, 0.01F, 1.0F / 32));
  EXPECT_EQ(scaleOf(1), 1);
  RunFrames(16);
  EXPECT_FLOAT_EQ(scaleOf(0), Lerp(0.15F, 0.01F, 17.0F / 32));
  EXPECT_FLOAT_EQ(scaleOf(1), Lerp(0.15F, 0.01F, 1.0F / 32));
  EXPECT_EQ(scaleOf(2), 1);

  // Each shrinks to 0.01 over a second, then goes.
  RunFrames(15);
  EXPECT_FLOAT_EQ(scaleOf(0), 0.01F);
  RunFrames(1);
  EXPECT_FALSE(dots[0]);
  EXPECT_FLOAT_EQ(scaleOf(2), Lerp(0.15F, 0.01F, 1.0F / 32)) << "the third starts at 1.5 s";

  // The path goes after its last dot.
  RunFrames(32);
  // The third dot ticks 32 times, in frames 48 to 79, and goes in frame 80; the path follows in
  // frame 81.
  EXPECT_FALSE(dots[2]);
  EXPECT_TRUE(path);
  RunFrames(1);
  EXPECT_FALSE(path);
  EXPECT_FALSE(control);
}

TEST_F(JingjidiPathCtrlTest, OnlyTheNumberedRunOfDotsShrinks) {
  const Handle<JingjidiPathCtrl> control = MakePath({"dian1", "dian3", "arrow"});
  control->interval = 0;
  control->duration = 0;
  control->PlayHide();
  RunFrames(1);
  EXPECT_FALSE(dots[0]) << "a dot of no duration goes at its first tick";
  RunFrames(40);
  EXPECT_EQ(scaleOf(1), 1) << "the run of numbers stops at the first gap";
  EXPECT_TRUE(path) << "it keeps the children it did not shrink";
  control->Hide();
  RunFrames(1);
  EXPECT_FALSE(path);
}

TEST_F(JingjidiPathCtrlTest, ScriptsPlayThePathAndTickDots) {
  MakePath({"dian1"});
  // The interval never passes while game time stands still, and a tick by hand then adds nothing
  // to LeaveTime.
  Clock::SetTimeScale(0);
  Script script;
  script.Set("path", path);
  script.Set("dot", dots[0]);
  script.Run(R"(
    local control = path:GetComponent(JingjidiPathCtrl)
    expect(math.abs(control.fromScale - 0.15) < 1e-6, true) expect(control.duration, 1) expect(control.interval, 0.5)
    control:PlayHide()
    frames(50)
    expect(dot.localScale, Host.Vector3(1, 1, 1))
    local data = ToggleData(dot, 2, 1, 3)
    data:Tick()
    expect(data.LeaveTime, 0)
    expect(dot.localScale, Host.Vector3(1, 1, 1))
  )");
  // PlayHide is still waiting here. A single frame does not reach its 0.5 s, so the dot is still
  // there for the second ToggleData.
  Clock::SetTimeScale(1);
  script.Run(R"(
    local data = ToggleData(dot, 2, 1, 3)
    frames(1)
    data:Tick()
    expect(data.LeaveTime, 1 / 32)
  )");
}

}  // namespace
}  // namespace motte::test
