/*
 * Checks the sprite animation that steps a renderer through a list of names. ChangeSprite shows
 * the first name and, when there are several, registers the animator with the shared update
 * manager, whose pass then advances it by the time of the frame. Names are looked up in the
 * controller's static sprite table, which the fixture fills. Loop targets, callbacks, odd input
 * and clearing are tested by stepping one frame at a time and naming the sprite that shows.
 */
#include "host/render/SpriteRenderer.h"
#include "host/scene/SceneObject.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "worldmap/controller/WorldMapBaseSprite.h"
#include "worldmap/controller/WorldMapController.h"
#include "worldmap/quads/WorldMapUpdateManager.h"

namespace motte::test {
namespace {

class WorldMapBaseSpriteTest : public Test {
 protected:
  // Puts the three sprites into the shared table under the names the animations ask for; the same
  // Refs stay in `sprites`, so Step can turn the shown sprite back into its name.
  WorldMapBaseSpriteTest() {
    for (const char* name : {"a", "b", "c"}) {
      sprites[name] = New<Sprite>(SolidTexture(kRed), Rect{0, 0, 4, 4}, Vector2{0.5F, 0.5F}, 1);
      WorldMapController::AllSpites->Set(name, sprites[name]);
    }
    animator->spriteRenderer = renderer;
    RunFrames();  // The camera sees the renderer from now on.
  }

  /// Runs a frame of `step` seconds and the map's update pass; gives the name of the sprite shown.
  std::string Step(double step = 0.1) {
    // The frame comes first because it sets the time that the update pass then spends.
    RunFrames(1, step);
    WorldMapUpdateManager::Update();
    for (const auto& [name, sprite] : sprites) {
      if (renderer->sprite == sprite) return name;
    }
    return renderer->sprite ? "other" : "none";
  }

  Handle<Camera> camera = MakePixelCamera(64, 48);
  Handle<SpriteRenderer> renderer = SceneObject::Create("Monster")->AddComponent<SpriteRenderer>();
  Handle<WorldMapBaseSprite> animator = renderer->sceneObject().AddComponent<WorldMapBaseSprite>();
  std::map<std::string, Ref<Sprite>> sprites;
};

TEST_F(WorldMapBaseSpriteTest, MissedFramesAreSkippedAndTheRestOfTheTimeKept) {
  animator->ChangeSprite({"a", "b", "c"});
  EXPECT_EQ(renderer->sprite, sprites["a"]);
  EXPECT_TRUE(animator->isAnimation);
  // At 0.1 s a name, 0.25 s are two steps, from index 0 to 2, with 0.05 s left over.
  EXPECT_EQ(Step(0.25), "c");
  EXPECT_EQ(animator->frameIndex, 2);
  EXPECT_NEAR(animator->waitTime, 0.05, 1e-6);
  // 0.05 + 0.04 = 0.09 is still short of a step; the next 0.02 brings 0.11 and the step is taken.
  EXPECT_EQ(Step(0.04), "c");
  EXPECT_EQ(Step(0.02), "a") << "past the last name the animation starts over";
  EXPECT_EQ(animator->curLoop, 1);

  // Out of sight, time stands still.
  renderer->sceneObject().transform().SetPosition({1000, 0, 0});
  RunFrames();
  EXPECT_EQ(Step(), "a");
  EXPECT_EQ(animator->frameIndex, 0);
}

TEST_F(WorldMapBaseSpriteTest, ALoopTargetCallsBackAndMayStopOnTheFirstName) {
  std::vector<Value> calls;
  std::vector<bool> stopped;
  animator->callBack = [&](const Value& param) {
    calls.push_back(param);
    stopped.push_back(animator->stopPlay);
  };
  animator->callBackParam = "done";
  animator->targetLoop = 1;
  animator->autoStop = true;
  animator->ChangeSprite({"a", "b"});
  // The first step shows "b". The second wraps to "a", which completes loop 1, calls back and
  // stops, so the later steps change nothing.
  const std::vector<std::string> shown{Step(), Step(), Step(), Step()};
  EXPECT_EQ(shown, (std::vector<std::string>{"b", "a", "a", "a"}));
  EXPECT_EQ(calls, Values{"done"});
  EXPECT_EQ(stopped, std::vector<bool>{false}) << "the callback runs before the animation stops";
  EXPECT_TRUE(animator->stopPlay);

  // With a target of 0 every step is due.
  animator->autoStop = false;
  animator->targetLoop = 0;
  animator->ChangeSprite({"a", "b"});
  // Each of the three steps calls back, which with the earlier call makes four.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(calls.size(), 4U);

  // A callback may change the names; the new first one shows.
  animator->callBack = [&](const Value&) { animator->ChangeSprite({"c"}); };
  animator->ChangeSprite({"a", "b"});
  // The step must not go on with the old list after the callback: "c" stays, and a single name
  // needs no animation.
  EXPECT_EQ(Step(), "c");
  EXPECT_FALSE(animator->isAnimation);
}

TEST_F(WorldMapBaseSpriteTest, ACallbackThatFailsStopsOnlyItsOwnStep) {
  const Handle<SpriteRenderer> other = SceneObject::Create("Other")->AddComponent<SpriteRenderer>();
  const Handle<WorldMapBaseSprite> next = other->sceneObject().AddComponent<WorldMapBaseSprite>();
  next->spriteRenderer = other;
  // Lets the camera see the second renderer too, or its animator would stand still.
  RunFrames();
  animator->targetLoop = 0;
  animator->callBack = [](const Value&) { throw Error("the callback broke"); };
  animator->ChangeSprite({"a", "b"});
  next->ChangeSprite({"a", "b"});
  const LogCapture log;
  // Both animators step in this one pass; the first one's error is logged and the second still
  // reaches "b".
  EXPECT_NO_THROW(Step());
  EXPECT_EQ(other->sprite, sprites["b"]);
  EXPECT_THAT(log.text(), HasSubstr("the callback broke"));
  EXPECT_EQ(Step(), "a") << "it goes on stepping";
}

TEST_F(WorldMapBaseSpriteTest, OddNamesIndexesAndFrameTimesGiveADefinedFrame) {
  animator->ChangeSprite({"b"});
  EXPECT_EQ(renderer->sprite, sprites["b"]);
  EXPECT_FALSE(animator->isAnimation);
  animator->ChangeSprite({"missing", "a"});
  EXPECT_EQ(renderer->sprite, sprites["b"]) << "a name that is not loaded keeps the sprite";
  // Index 1 is "a". The step after it returns to "missing", which again leaves the shown sprite in
  // place.
  EXPECT_EQ(Step(), "a");
  EXPECT_EQ(Step(), "a");

  animator->ChangeSprite({"a", "b", "c"});
  // An index outside the list, below or above, must end on the first name and not be used to read
  // the list.
  animator->frameIndex = -7;
  EXPECT_EQ(Step(), "a");
  animator->frameIndex = 50;
  EXPECT_EQ(Step(), "a");
  // A frame time of 0 would make the number of due steps a division by zero; the animation stays
  // at index 0 instead.
  animator->frameTime = 0;
  EXPECT_EQ(Step(), "a");
  EXPECT_EQ(animator->frameIndex, 0);
  animator->spriteNames.clear();
  EXPECT_EQ(Step(), "a");

  // An empty list differs from an unknown name: it takes the sprite away, and the animator leaves
  // the update list.
  animator->ChangeSprite({});
  EXPECT_FALSE(renderer->sprite);
  EXPECT_FALSE(animator->isAnimation);
  EXPECT_TRUE(WorldMapUpdateManager::behaviourList.empty());
}

TEST_F(WorldMapBaseSpriteTest, ClearingOrDestroyingStopsAndForgetsTheCallback) {
  Script script;
  script.Set("animator", animator);
  // The callback raises an error if it is called, and a target of 0 would call it at the first
  // step. Clear comes before any step, so the callback must be gone by then; even reading it back
  // fails.
  script.Run(R"(
    animator.callBack = function(param) error("called with " .. tostring(param)) end
    animator.callBackParam = 7
    animator.targetLoop = 0
    animator:ChangeSprite({"a", "b"})
    assert(math.abs(animator.frameTime - 0.1) < 1e-6) expect(animator.spriteNames[2], "b")
    animator:Clear()
    expect(animator.callBackParam, nil)
    fails("callBack", function() return animator.callBack end)
  )");
  EXPECT_TRUE(WorldMapUpdateManager::behaviourList.empty());
  EXPECT_EQ(Step(), "a");
  EXPECT_FALSE(animator->callBack);

  animator->ChangeSprite({"a", "b"});
  // Destroyed in mid-animation; the update list must not keep the animator, as the next pass would
  // step a dead object.
  animator->sceneObject().Destroy();
  RunFrames();
  EXPECT_TRUE(WorldMapUpdateManager::behaviourList.empty());

  // Without a renderer there is nothing to animate.
  const auto bare = SceneObject::Create("Bare")->AddComponent<WorldMapBaseSprite>();
  // The names are stored even so, but the animator does not start.
  bare->ChangeSprite({"a", "b"});
  EXPECT_FALSE(bare->isAnimation);
  EXPECT_EQ(bare->spriteNames.size(), 2U);
}

}  // namespace
}  // namespace motte::test
