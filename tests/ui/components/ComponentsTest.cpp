/*
 * Exercises small standalone interface components: a mask with a hole, a talk bubble, head marks,
 * animation events, a frame rate display and two timers. Each test builds its own objects, moves
 * time on with RunFrames or RunSeconds, and checks active flags, label texts or the bounds of what
 * is drawn. The timer tests bracket a moment from both sides, so the length and order of the runs
 * matter.
 */
#include "host/render/MeshRenderer.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "support/UIScene.h"
#include "ui/cameras/CameraManager.h"
#include "ui/components/Delay.h"
#include "ui/components/DestroyGO.h"
#include "ui/components/FpsView.h"
#include "ui/components/GuideMask.h"
#include "ui/components/HUDTalk.h"
#include "ui/components/HUDTriger.h"
#include "ui/richtext/RichLabel.h"

namespace motte::test {
namespace {

TEST(ComponentsTest, AGuideMaskCoversAllButItsHole) {
  MakePixelCamera(300, 300);
  const auto object = SceneObject::Create();
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Unlit/Color"));
  const auto mask = object->AddComponent<GuideMask>();
  // The view is 300 wide and high with its middle at 150, and the position is the hole's centre:
  // 150 + 20 - 100 = 70 and 150 - 10 - 50 = 90. The later calls change the position alone and then
  // the height alone, and each must reshape the mask.
  mask->SetPosAndSize(20, -10, 200, 100);
  EXPECT_EQ(InkBounds(DrawFrame(), kWhite), (Rect{70, 90, 200, 100}));
  mask->SetPosAndSize(0, 0, 200, 100);
  EXPECT_EQ(InkBounds(DrawFrame(), kWhite), (Rect{50, 100, 200, 100}));
  mask->SetPosAndSize(0, 0, 200, 40);
  EXPECT_EQ(InkBounds(DrawFrame(), kWhite), (Rect{50, 130, 200, 40}));
}

TEST(ComponentsTest, ABubbleStaysFor500FramesFromItsLastTalk) {
  const UIScene ui;
  const auto talk = ui.Add<HUDTalk>();
  const SceneObject& bubble = talk->sceneObject();
  talk->richLabel = ui.Add<RichLabel>({}, talk);
  EXPECT_FALSE(bubble.activeSelf());

  talk->ShowTalk("Hello");
  RunFrames(300);
  EXPECT_EQ(talk->richLabel->text(), "Hello");
  // The label is altered behind the bubble's back: repeating the same words must not write them
  // again, but must restart the count. Without the restart the bubble would be gone 200 frames
  // into the next 500.
  talk->richLabel->SetText("untouched");
  talk->ShowTalk("Hello");
  RunFrames(500);
  EXPECT_TRUE(bubble.activeSelf());
  EXPECT_EQ(talk->richLabel->text(), "untouched");
  RunFrames();
  EXPECT_FALSE(bubble.activeSelf());

  // The copy is taken from a bubble that is switched off, so ShowTalk is what first switches it
  // on. It has to stay on, although a new bubble starts out hidden.
  const auto neverActive = SceneObject::Instantiate(bubble, ui.root->transform());
  neverActive->GetComponent<HUDTalk>()->ShowTalk("First words");
  EXPECT_TRUE(neverActive->activeSelf());
}

TEST(ComponentsTest, HudMarksGoByTheirLocalPositions) {
  const UIScene ui;
  MakePixelCamera(200, 200)->sceneObject().tag = "MainCamera";
  CameraManager::instance().init();
  const auto marks = SceneObject::Create()->AddComponent<HUDTriger>();
  marks->transform().SetLocalPosition({70, 70, 0});
  marks->HUD_TOP = SceneObject::Create("Top", marks->transform())->transform();
  marks->HUD_TOP->SetLocalPosition({10, 40, 0});
  // The expected point uses (10, 40), the mark's position within its parent. Its place in the
  // world would be (80, 110), so the parent's offset is left out.
  EXPECT_THAT(marks->PosTop(), IsNear(CameraManager::instance().WorldToUI({10, 40, 0}, 1)));
  EXPECT_THROW(marks->PosBottom(), Error);
}

// The part before the first underscore names the event and the rest become its arguments, so
// HIT_left_2 sends HIT with left and 2. AnimatorEvent reaches the handler bound to the component's
// own object, the global variant both handlers, and an empty string adds nothing.
TEST(ComponentsTest, AnimationEventsAreSplitAtUnderscores) {
  Script().Run(R"(
    local object, heard = Host.SceneObject("Soldier"), ""
    local function listen(name, instance)
      GameFrameWork.EventManager.instance:AddHandler("HIT", function(_, _, args)
        heard = heard .. " " .. name
        for i = 0, args[1].Count - 1 do heard = heard .. ":" .. args[1][i] end
      end, instance)
    end
    listen("own", object) listen("other", Host.SceneObject("Other"))
    local events = object:AddComponent("AnimationEventDispath")
    events:AnimatorEvent("HIT_left_2") events:AnimatorEventGlobal("HIT") events:AnimatorEvent("")
    expect(heard, " own:left:2 own other")
  )");
}

TEST(ComponentsTest, TheFrameRateIsWrittenInTheTopRightCorner) {
  MakePixelCamera(400, 200);
  const auto view = SceneObject::Create()->AddComponent<FpsView>();
  RunSeconds(1);
  EXPECT_EQ(view->text(), "FPS:32");
  const Rect ink = InkBounds(DrawFrame());
  // Rows count from the bottom, so in a 400 by 200 view x above 300 and y above 160 is the top
  // right corner.
  EXPECT_TRUE(ink.x > 300 && ink.y > 160 && ink.height > 10);
  view->SetEnabled(false);
  EXPECT_EQ(InkBounds(DrawFrame()), Rect());
}

// The delay ends between 0.75 and 1.25 seconds. In the second round the child has already been
// shown, so Delay itself must switch it off again and not just leave it as it was found.
TEST(ComponentsTest, ADelayShowsItsWholeTreeOnceEachTimeItIsEnabled) {
  const auto object = SceneObject::Create();
  const auto child = SceneObject::Create("Off from the start", object->transform());
  child->SetActive(false);
  object->AddComponent<Delay>();
  for (int round = 0; round < 2; ++round) {
    RunSeconds(0.75);
    EXPECT_FALSE(object->activeSelf() || child->activeSelf());
    RunSeconds(0.5);
    EXPECT_TRUE(child->activeInHierarchy());
    object->SetActive(false);
    object->SetActive(true);
  }
}

TEST(ComponentsTest, DestroyGOSwitchesItsObjectOffUnlessItIsDisabledFirst) {
  const auto object = SceneObject::Create();
  const auto timer = object->AddComponent<DestroyGO>();
  RunSeconds(1);
  timer->enTime = 1;
  // The loop ends with the timer disabled, so the countdown begun by the true in the middle must
  // be dropped; otherwise the object would go off within the next two seconds, enTime being 1.
  for (const bool enabled : {false, true, false}) timer->SetEnabled(enabled);
  RunSeconds(2);
  EXPECT_TRUE(object->activeSelf());
  timer->SetEnabled(true);
  RunSeconds(1.25);
  EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace motte::test
