/*
 * Covers a button that can be greyed out and three kinds of frame animation: over sprite atlases,
 * over a list of textures, and over a sprite renderer. The movie clip tests share a fixture whose
 * clip is configured while its object is inactive; Play then switches it on and records one letter
 * per step, so a whole run can be compared as a string. Calls to Play continue from one another,
 * and the order of the lines within a test is part of what it checks.
 */
#include "host/scene/Clock.h"
#include "support/InteractiveUI.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "ui/extended/ExtendButton.h"
#include "ui/extended/ExtendMovieClip.h"
#include "ui/extended/ExtendTextureMovieClip.h"
#include "ui/extended/SpriteAnimator.h"
#include "ui/toolkit/controls/UIButton.h"
#include "ui/toolkit/events/UIEventListener.h"

namespace motte::test {
namespace {

// The object's own listener is set before ExtendButton is added and must still be called, ahead of
// the public event. A click reports a press and a release, hence each name twice.
TEST(ExtendButtonTest, ItReportsPressesUnlessItIsGrey) {
  const InteractiveUI ui;
  const auto sprite = ui.Add<UISprite>({}, {}, "Ok");
  SceneObject& object = sprite->sceneObject();
  object.AddComponent<BoxCollider>()->SetSize({100, 100, 0});
  const auto button = object.AddComponent<UIButton>();
  Script lua;
  lua.Set("object", object);
  lua.Run(R"(
    story = ""
    UIEventListener.Get(object).onPress = function() story = story .. "own " end
    button = object:AddComponent(GameFrameWork.ExtendButton)
    button.publicEventType, button.grayLv = "tap", GameFrameWork.GrayLv.Level2
    GameFrameWork.ExtendButton.onPublicPressEvent = function(source, isPressed, type)
      story = story .. ("%s:%s:%s "):format(source.name, tostring(isPressed), type)
    end)");
  InteractiveUI::Click({0, 0});
  lua.Run("expect(story, 'own Ok:true:tap own Ok:false:tap ') story = '' button:SetButtonEnable(false)");
  InteractiveUI::Click({0, 0});
  // The UIButton is given half a second in which its own colouring could overwrite the grey mark.
  RunSeconds(0.5);
  EXPECT_EQ(sprite->color(), (Color{2.0F / 255, 0, 0, 1}));
  EXPECT_FALSE(button->isEnabled());

  // The collider reaches 50 to each side, so 150 is off the button and the white read next is not
  // a colour for hovering.
  InteractiveUI::MoveTo({150, 0});
  lua.Run("button:SetButtonEnable(true) button.isEnablePublicEvent = false");
  EXPECT_EQ(sprite->color(), kWhite);
  InteractiveUI::Click({0, 0});
  lua.Run("expect(story, 'own own ')");
}

/// One fixed step a frame.
class MovieClipTest : public Test {
 protected:
  MovieClipTest() {
    // With the fixed step as long as a frame, each RunFrames call gives the clip one step, and
    // frameTime can be counted in steps.
    Clock::SetFixedDeltaTime(kFrameTime);
    object->SetActive(false);
    clip = object->AddComponent<ExtendMovieClip>();
    clip->srcSprite = sprite;
    clip->atlasList->items = {AtlasOf("abc"), AtlasOf("XY")};
    clip->frameTime = kFrameTime;
  }

  static Ref<UIAtlas> AtlasOf(std::string_view letters) {
    std::vector<Ref<UISpriteData>> sprites;
    for (const char letter : letters) sprites.emplace_back(New<UISpriteData>())->name = letter;
    auto atlas = New<UIAtlas>();
    atlas->SetSpriteList(sprites);
    return atlas;
  }
  /// What is shown now, and after each of that many steps.
  std::string Play(int steps) {
    // This starts the clip the first time and changes nothing after that. The first letter is what
    // is already shown, so Play(4) returns five letters and begins with the last one of the call
    // before.
    object->SetActive(true);
    std::string shown = sprite->spriteName();
    for (int step = 0; step < steps; ++step) {
      RunFrames();
      shown += sprite->spriteName();
    }
    return shown;
  }

  Handle<SceneObject> object = SceneObject::Create();
  Handle<UISprite> sprite = SceneObject::Create()->AddComponent<UISprite>();
  Handle<ExtendMovieClip> clip;
};

TEST_F(MovieClipTest, ItHidesAtItsEndAndGoesOnOrStops) {
  int passes = 0;
  clip->AddFrameEvent(0, 2, [&] { ++passes; });
  EXPECT_EQ(Play(2), "abc");
  // The letter c is showing, but its frame event has not run; it runs on the step that leaves the
  // frame.
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(Play(4), "cXYab");
  // Passing the end hides the sprite's object although the names go on changing. With isEndStop
  // the next pass holds at Y and playing ends.
  EXPECT_FALSE(sprite->sceneObject().activeSelf());
  clip->isEndStop = true;
  EXPECT_EQ(Play(5), "bcXYYY");
  EXPECT_FALSE(clip->isPlaying);
  EXPECT_EQ(passes, 2);
}

TEST_F(MovieClipTest, ItFollowsItsLoopTagsAndItsFrameTime) {
  // With these tags the second atlas repeats where the clip would otherwise return to a. A
  // frameTime of 0 still advances one frame a step, and twice the step holds each letter for two.
  clip->atlasLoopTagList->items = {"1,1", "0,7"};
  clip->frameTime = 0;
  EXPECT_EQ(Play(6), "abcXYXY");
  EXPECT_EQ(sprite->atlas(), clip->atlasList->items[1]);
  clip->frameTime = 2 * kFrameTime;
  EXPECT_EQ(Play(4), "YYXXY");
  // Half a step per frame means two frames a step, from a to c. The next step passes the end of
  // the atlas and lands on the following one's first frame, X, without carrying the remainder on
  // to Y.
  clip->frameTime = kFrameTime / 2;
  clip->GoToAndPlay(0, 0);
  EXPECT_EQ(Play(2), "acX");
}

TEST_F(MovieClipTest, ItGoesOnlyToFramesThatExist) {
  // The event fires as b is left and stops the clip on X. The four targets after it lie outside
  // the two atlases or their frames; accepting one would set the clip playing again.
  clip->AddFrameEvent(0, 1, [&] { clip->GoToAndStop(1, 0); });
  EXPECT_EQ(Play(3), "abXX");
  for (const auto& [atlas, frame] : {std::pair{2, 0}, {-1, 0}, {1, 2}, {0, -1}}) clip->GoToAndPlay(atlas, frame);
  EXPECT_EQ(Play(1), "XX");
}

TEST_F(MovieClipTest, ABadLoopTagIsReported) {
  const LogCapture log;
  clip->atlasLoopTagList->items = {"1"};
  // The tag lacks its second number, so the clip shows nothing, and two steps give a single
  // report.
  EXPECT_EQ(Play(2), "");
  EXPECT_EQ(log.Count("loop tag \"1\""), 1);
}

TEST_F(MovieClipTest, TexturesPlayLikeAtlases) {
  const auto widget = SceneObject::Create()->AddComponent<UITexture>();
  const auto textures = SceneObject::Create()->AddComponent<ExtendTextureMovieClip>();
  textures->srcTexture = widget;
  textures->textureList->items = {SolidTexture(kRed), SolidTexture(kGreen), SolidTexture(kBlue)};
  const auto shownAfterAStep = [&](float frameTime) {
    textures->frameTime = frameTime;
    RunFrames();
    return textures->textureList->IndexOf(widget->mainTexture());
  };
  EXPECT_EQ(shownAfterAStep(2 * kFrameTime), -1);
  EXPECT_EQ(shownAfterAStep(2 * kFrameTime), 1);
  EXPECT_EQ(shownAfterAStep(-1), 2);
  EXPECT_TRUE(widget->sceneObject().activeSelf());
  // Two frames on from index 2 wraps round to 1, with the remainder carried over the end, and
  // passing the end hides the widget.
  EXPECT_EQ(shownAfterAStep(kFrameTime / 2), 1);
  EXPECT_FALSE(widget->sceneObject().activeSelf());

  textures->isEndStop = true;
  // So short a frame time asks for an enormous number of frames in one step; the clip must settle
  // on the last index, 2. Index 3 is then out of range and does not restart it, while 0 does.
  EXPECT_EQ(shownAfterAStep(1e-30F), 2);
  textures->GoToAndPlay(3);
  EXPECT_FALSE(textures->isPlaying);
  textures->GoToAndPlay(0);
  EXPECT_EQ(shownAfterAStep(0), 1);
}

TEST(SpriteAnimatorTest, ItAdvancesOnlyWhileItIsSeen) {
  const Handle<Camera> camera = MakePixelCamera(16, 16);
  const Handle<SceneObject> object = SceneObject::Create();
  const auto renderer = object->AddComponent<SpriteRenderer>();
  const auto animator = object->AddComponent<SpriteAnimator>();
  const auto picture = [] { return New<Sprite>(SolidTexture(kRed), Rect{0, 0, 4, 4}); };
  renderer->sprite = picture();
  animator->sprites = {picture(), nullptr, picture()};
  animator->frameTime = 1.5F * kFrameTime;
  camera->SetEnabled(false);
  RunFrames(10);
  // The renderer began with a picture of its own and still has it after ten frames without a
  // camera.
  EXPECT_NE(renderer->sprite, animator->sprites[0]);

  camera->SetEnabled(true);
  RunFrames();
  // The middle entry is null and leaves the picture before it in place, which is why index 0 is
  // expected twice before 2.
  for (const int expected : {0, 0, 2, 0}) {
    RunFrames(2);
    EXPECT_EQ(renderer->sprite, animator->sprites[expected]);
  }
}

}  // namespace
}  // namespace motte::test
