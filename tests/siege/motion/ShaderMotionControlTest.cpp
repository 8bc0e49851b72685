/*
 * Checks how ShaderMotionControl moves shader values over time by recording each change it
 * reports. The fixture gives it a float and a colour, with one callback that supplies start values
 * and one that hears changes, then runs a frame. Frames alone report nothing: UpdateMotion moves
 * the motions on, and Step calls it after each frame. With frames of 1/32 second, the expected
 * values can be worked out exactly. The last tests cover a missing start-value callback and use
 * from a script.
 */
#include <fmt/format.h>

#include "host/render/ShaderValues.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "siege/motion/ShaderMotionControl.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// A model with a dissolve factor and a hit colour, which writes down what it is told.
class ShaderMotionControlTest : public Test {
 protected:
  ShaderMotionControlTest() {
    // The two lists run in parallel, and a position in them is the number StartMotion takes: 0 is
    // the dissolve factor, 1 the hit colour.
    motion->shaderMotionProtertys = {"_Dissolve", "_HitColor"};
    motion->shaderMotionProtertyTypes = {ShaderPropertyType::Float, ShaderPropertyType::Color};
    motion->onGetProtertyValue = [](ShaderPropertyType type, int, const std::string&) {
      return type == ShaderPropertyType::Float ? Value(0.25) : Value(kRed);
    };
    motion->onProtertyChange = [this](ShaderPropertyType type, int id, const std::string& name, Value value) {
      // The id passed along must be the one the name itself leads to, whichever motion is told.
      EXPECT_EQ(ShaderProperty(name).id(), id);
      told.push_back(
          fmt::format("{} {} {}", type == ShaderPropertyType::Float ? "float" : "colour", name, value.ToString()));
    };
    // Both callbacks must be in place before this first frame; a start-value callback set later
    // leaves requests ignored, as a test below shows.
    RunFrames();
  }

  /// Runs frames, stepping the motions after each, and gives what was told meanwhile.
  std::vector<std::string> Step(int frames = 1) {
    // Drops what StartMotion told at once, so the result holds just what these frames brought.
    told.clear();
    for (int i = 0; i < frames; ++i) {
      RunFrames();
      motion->UpdateMotion();
    }
    return told;
  }

  Handle<ShaderMotionControl> motion = SceneObject::Create("Model")->AddComponent<ShaderMotionControl>();
  std::vector<std::string> told;
};

TEST_F(ShaderMotionControlTest, AFloatMovesFromItsStartValueInTheTimeAsked) {
  motion->StartMotion(0, 1, 0.25F, 0);
  // A motion that takes time tells nothing when it is requested; its first value comes with the
  // next step.
  EXPECT_TRUE(told.empty());
  // The way from 0.25 to 1 is split over 0.25 s, or 8 frames, so each step adds 0.75 / 8 =
  // 0.09375.
  EXPECT_EQ(Step(8),
            (std::vector<std::string>{"float _Dissolve 0.34375", "float _Dissolve 0.4375", "float _Dissolve 0.53125",
                                      "float _Dissolve 0.625", "float _Dissolve 0.71875", "float _Dissolve 0.8125",
                                      "float _Dissolve 0.90625", "float _Dissolve 1"}));
  EXPECT_TRUE(Step(3).empty()) << "a finished motion is gone";

  // A new request during a motion starts from the value reached so far.
  motion->StartMotion(0, 0, 0.25F, 0);
  Step(4);
  // Half of the way from 1 to 0 is done, so this starts at 0.5, and its first of 8 steps adds 1 /
  // 8.
  motion->StartMotion(0, 1.5, 0.25F, 0);
  EXPECT_EQ(Step(1), std::vector<std::string>{"float _Dissolve 0.625"});
}

TEST_F(ShaderMotionControlTest, DelaysAndZeroTimes) {
  struct Case {
    const char* what;
    float needTime, delayTime;
    // One entry for each frame: the value told in it, or an empty string when nothing was told.
    std::vector<std::string> told;
  };
  // A delay of 0.125 s ends in the 4th frame. In the last case the 2nd frame ends the delay and
  // tells the start value, then two frames go through 0.625 to 1.
  const Case cases[] = {
      {"a delay without time waits, then jumps", 0, 0.125F, {"", "", "", "1", ""}},
      {"a negative time jumps too", -1, 0.0625F, {"", "1", "", "", ""}},
      {"a delay, then a time", 0.0625F, 0.0625F, {"", "0.25", "0.625", "1", ""}},
  };
  for (const Case& c : cases) {
    // With no time and no delay this puts the value back to 0.25 at once, so no case depends on
    // the one before.
    motion->StartMotion(0, 0.25F, 0, 0);
    motion->StartMotion(0, 1, c.needTime, c.delayTime);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 5; ++frame) {
      const std::vector<std::string> heard = Step();
      seen.push_back(heard.empty() ? "" : heard.front().substr(std::string_view("float _Dissolve ").size()));
    }
    EXPECT_EQ(seen, c.told) << c.what;
  }
}

TEST_F(ShaderMotionControlTest, AColourIsToldAtOnceOrMovesChannelByChannel) {
  motion->StartMotion(1, kBlue, 1, 0);
  Step(16);
  // After 16 of 32 frames, red and blue have met halfway, while green and alpha stay as they were.
  EXPECT_EQ(told.back(), "colour _HitColor " + Value(Color{0.5F, 0, 0.5F, 1}).ToString());
  // Told at once, it cancels the motion under way.
  told.clear();
  motion->StartMotion(1, kRed, 0, 0);
  EXPECT_EQ(told, std::vector<std::string>{"colour _HitColor " + Value(kRed).ToString()});
  // The cancelled motion had 16 frames left, so 20 silent frames show that it does not come back.
  EXPECT_TRUE(Step(20).empty());

  // A value of the wrong kind is refused, and so is a property without a value.
  EXPECT_THAT([&] { motion->StartMotion(1, 0.5, 1, 0); }, FailsWith("takes a colour"));
  EXPECT_THAT([&] { motion->StartMotion(0, kRed, 1, 0); }, FailsWith("takes a number"));
  // Two properties exist, so 2 and -1 both lie outside the lists; such requests are dropped
  // without an error.
  motion->StartMotion(2, 1, 0, 0);
  motion->StartMotion(-1, 1, 0, 0);
  EXPECT_TRUE(Step(2).empty());
}

TEST_F(ShaderMotionControlTest, OnUnscaledTimeASlowGameDoesNotSlowTheMotion) {
  motion->isUnscaleTime = true;
  Clock::SetTimeScale(0.5F);
  RunFrames();
  motion->StartMotion(0, 1, 0.125F, 0);
  // Four frames are 0.125 s of real time, which is the whole motion in spite of the halved time
  // scale.
  EXPECT_EQ(Step(4).back(), "float _Dissolve 1");
  motion->isUnscaleTime = false;
  motion->StartMotion(0, 0.25F, 0.125F, 0);
  // On scaled time the same four frames count as 0.0625 s, half of the way from 1 to 0.25.
  EXPECT_EQ(Step(4).back(), "float _Dissolve 0.625");
}

TEST_F(ShaderMotionControlTest, DestroyingItDropsBothCallbacks) {
  // Both callbacks hold a copy, so a use count of 1 after the destruction means that both were let
  // go.
  const auto held = std::make_shared<int>();
  motion->onGetProtertyValue = [held](ShaderPropertyType, int, const std::string&) { return Value(0.5); };
  motion->onProtertyChange = [held, this](ShaderPropertyType, int, const std::string& name, Value) {
    told.push_back(name);
  };
  // Even while something still holds the component, what its callbacks hold goes with it.
  const Ref<ShaderMotionControl> kept(motion.get());
  motion->DestroyNow();
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_FALSE(kept->onProtertyChange);
  EXPECT_FALSE(kept->onGetProtertyValue);
  told.clear();
  // A request without time would be told at once if a callback were left, and the calls must also
  // be harmless on a destroyed component.
  kept->StartMotion(0, 1.0, 0, 0);
  kept->UpdateMotion();
  EXPECT_THAT(told, IsEmpty());
}

TEST(ShaderMotionControlWithoutValuesTest, EveryRequestIsIgnored) {
  const auto motion = SceneObject::Create("Model")->AddComponent<ShaderMotionControl>();
  motion->shaderMotionProtertys = {"_Dissolve"};
  motion->shaderMotionProtertyTypes = {ShaderPropertyType::Float};
  int told = 0;
  motion->onProtertyChange = [&](ShaderPropertyType, int, const std::string&, Value) { ++told; };
  RunFrames();
  // Comes after the first frame and therefore too late: the start values were already looked for
  // and not found.
  motion->onGetProtertyValue = [](ShaderPropertyType, int, const std::string&) { return Value(0.0F); };
  motion->StartMotion(0, 1, 0, 0);
  motion->StartMotion(0, 1, 1, 0);
  RunFrames(40);
  motion->UpdateMotion();
  EXPECT_EQ(told, 0);
}

TEST(ShaderMotionControlScriptTest, ScriptsStartAndStepMotions) {
  Script script;
  script.Set("model", SceneObject::Create("Model"));
  // Motion numbers start at 0 even though Lua lists start at 1, so motion 1 is _Grey. It goes from
  // 2 to 4 in 0.5 s; after 8 frames a single UpdateMotion tells 3, since progress follows the
  // clock and not the number of updates.
  script.Run(R"(
    motion = model:AddComponent(ShaderMotionControl)
    motion.shaderMotionProtertys = {"movieSpeedPercent", "_Grey"}
    motion.shaderMotionProtertyTypes = {ShaderPropertyType.Float, ShaderPropertyType.Float}
    expect(motion.isUnscaleTime, false)
    motion.onGetProtertyValue = function(type, id, name) return name == "_Grey" and 2 or 1 end
    told = {}
    motion.onProtertyChange = function(type, id, name, value) told[#told + 1] = name .. "=" .. value end
    frames(1)
    motion:StartMotion(1, 4, 0.5, 0)
    frames(8)
    motion:UpdateMotion()
    expect(told[1], "_Grey=3")
    motion:StartMotion(0, 3, 0, 0)
    expect(told[2], "movieSpeedPercent=3")
    fails("takes a number", motion.StartMotion, motion, 0, "fast", 0, 0)
  )");
}

}  // namespace
}  // namespace motte::test
