/*
 * Drives the blurred still that stands behind full-screen windows, first in a whole scripted game
 * and then part by part. The game test judges pixels of a saved screenshot; the others build
 * objects in the test process, send window events or switch components, run frames and read
 * textures back. FramesDrawn serves two of them: its counter is shared by the whole process, so a
 * test calls it once to drop what came before and again to count its own drawing. Running frames
 * draws nothing by itself there, so the count shows which captures or reads caused drawing.
 */
#include "host/files/Files.h"
#include "host/render/Drawing.h"
#include "host/scene/SceneObject.h"
#include "lib/events/EventManager.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "support/ScriptedGame.h"
#include "ui/backdrop/CameraSprite.h"
#include "ui/backdrop/RenderTexureUtils.h"
#include "ui/backdrop/ScreenshotsToRT.h"
#include "ui/backdrop/ShowScreenshotBG.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/windows/LayerManager.h"
#include "ui/windows/WinsManager.h"

namespace motte::test {
namespace {

// The camera turns plain green after the window is open, so red and blue in the shot must come
// from the still. The sprite centred at (-5, -5) ends at the middle of the view, which puts its
// edges at x 320 and y 568 of the shot.
TEST(BackdropTest, AFullScreenWindowStandsOnTheBlurredScene) {
  // The scene's lower left quarter is red and the rest blue, until the story has the camera draw nothing but green.
  const ScriptedGame game(R"(
    local wins = GameFrameWork.WinsManager.instance
    wins:KillAllWin()
    LevelManager.instance:LoadLevel("City.scene")
    local camera = await(function() return Host.SceneObject.Find("City Camera") end):GetComponent("Camera")
    wins:OpenWin("UI/Bag.prefab", GameFrameWork.LayerManager.instance.UI)
    await(function() return wins:GetWin("UI/Bag.prefab") end)
    camera.layerMask, camera.backgroundColor = 0, Host.Color(0, 1, 0, 1)
    frames(2)
  )",
                          {{"ResourcesData/Red.png", PngOf(1000, 1000, 0xFF0000)},
                           {"ResourcesData/Scenes/City.scene", R"({"objects": [
    {"name": "City Camera", "position": [0, 0, -10], "components": [
      {"class": "Camera", "orthographic": true, "layerMask": 1, "backgroundColor": "#0000ff"},
      {"class": "ScreenshotsToRT", "BlurMaterial": "UI/Backdrop/Blur.mat", "OutputRT": "UI/Backdrop/Still.asset",
       "BlurCount": 2}]},
    {"name": "Keep", "position": [-5, -5], "components": [{"class": "SpriteRenderer", "sprite": "Red.png"}]}]})"},
                           {"ResourcesData/UI/Bag.prefab", R"({"layer": 5, "components": [
    {"class": "UIPanel"}, {"class": "Windows"}, {"class": "ShowScreenshotBG"}], "children": [
    {"name": "Card", "position": [0, 200], "components": [{"class": "UITexture", "width": 300, "height": 200}]}]})"}});
  const TempFolder folder;
  ASSERT_THAT(game.Play({"--screenshot", folder / "shot.png"}), EndsWell());

  const Image shot = Image::Decode(Files::Read(folder / "shot.png"));
  // Rows count from the bottom. The card sits 200 above the middle, at y 568 + 200 = 768, and has
  // no texture, so it shows plain white.
  EXPECT_THAT(shot.at(320, 768), IsColor(kWhite));
  EXPECT_THAT(shot.at(0, 0), IsColor(kRed));
  EXPECT_THAT(shot.at(639, 0), IsColor(kBlue));
  EXPECT_THAT(shot.at(0, 1135), IsColor(kBlue));
  // Shrinking alone would smear an edge by 5 pixels.
  for (const Pixel nearEdge : {shot.at(305, 200), shot.at(335, 200), shot.at(100, 555), shot.at(100, 581)}) {
    // The samples lie 15 pixels from the upright edge and 13 from the level one, so a mixture of
    // both colours there has to come from the blur itself.
    EXPECT_TRUE(nearEdge.r > 20 && nearEdge.b > 20) << PrintToString(nearEdge);
  }
}

/// The frames drawn since the call before; the first call counts from the start of the process.
int64_t FramesDrawn() {
  static int64_t counted = 0;
  // With a total of 7 at one call and 10 at the next, the exchange hands back 7 and keeps 10, so
  // the second call returns 3.
  return Drawing::counts().frames - std::exchange(counted, Drawing::counts().frames);
}

TEST(BackdropTest, StillsAreStackedByWindowAndOnlyACaptureDraws) {
  FramesDrawn();
  const Handle<Camera> camera = MakePixelCamera(32, 32);
  const auto stills = camera->sceneObject().AddComponent<ScreenshotsToRT>();
  stills->OutputRT = New<RenderTexture>(4, 4);
  // The scene is black unless a colour is passed. A capture that is not due would therefore turn
  // the output black, and a coloured result without a colour passed has to be a stored still.
  const auto send = [&](const char* event, const Values& args, Color scene = kBlack) {
    camera->backgroundColor = scene;
    EventManager::instance().SendEvent(event, {}, args);
    RunFrames(3);
    return stills->OutputRT->ReadPixels().at(1, 1);
  };

  EXPECT_THAT(send("WINDOW_LIFE_READY_OPEN", {"A", true}, kRed), IsColor(kRed));
  EXPECT_THAT(send("WINDOW_LIFE_READY_OPEN", {"Tip", false}), IsColor(kRed));
  EXPECT_THAT(send("WINDOW_LIFE_READY_OPEN", {"B", true}, kGreen), IsColor(kGreen));
  EXPECT_THAT(send("WINDOW_SHOW", {"C", true}, kBlue), IsColor(kBlue));
  // B's still lies between those of A and C; taking it out leaves two.
  send("WINDOW_CLOSE", {"B"});
  EXPECT_EQ(stills->ShowCount, 2);
  // A has a still already, so it comes back without drawing and C's, stacked above it, is dropped.
  // Three drawings in all are the captures for A, B and C.
  EXPECT_THAT(send("WINDOW_SHOW", {"A", true}), IsColor(kRed));
  EXPECT_EQ(stills->ShowCount, 1);
  EXPECT_EQ(FramesDrawn(), 3);

  // No frame runs before the component is destroyed, so D's capture is still pending then, and E
  // is sent to a component that is gone. Neither may draw.
  EventManager::instance().SendEvent("WINDOW_SHOW", {}, {"D", true});
  stills->DestroyNow();
  EventManager::instance().SendEvent("WINDOW_SHOW", {}, {"E", true});
  RunFrames();
  EXPECT_EQ(FramesDrawn(), 0);
}

TEST(BackdropTest, ItIsShownWhileAnyFullScreenWindowIs) {
  const auto backdrop = SceneObject::Create("ScreenShotBG");
  const auto panel = backdrop->AddComponent<UIPanel>();
  const auto texture = SceneObject::Create("Texture", backdrop->transform());
  LayerManager::instance().init();
  Values heard;
  EventManager::instance().AddHandler(
      "FULL_SCREEN_WIN_CHANGE", [&](const Value&, std::string_view, const Values& args) { heard.push_back(args[0]); });

  const auto first = SceneObject::Create()->AddComponent<ShowScreenshotBG>();
  const auto second = SceneObject::Create()->AddComponent<ShowScreenshotBG>();
  first->SetTextureDepth(12);
  WinsManager::instance().Update();
  first->SetEnabled(false);
  EXPECT_TRUE(texture->activeInHierarchy());
  EXPECT_EQ(panel->depth(), 12);
  // Two components are enabled, yet a single change is announced.
  EXPECT_THAT(heard, ElementsAre(true));

  // No Update runs from here to the last switch, so the backdrop must be hidden and shown at once
  // by the components themselves.
  second->SetEnabled(false);
  EXPECT_FALSE(backdrop->activeSelf() || texture->activeSelf());
  first->SetEnabled(true);
  EXPECT_TRUE(texture->activeInHierarchy());
  first->SetEnabled(false);
  WinsManager::instance().Update();
  // The first window was enabled and disabled again between two Updates, so no second true is
  // heard, while both disappearances are.
  EXPECT_THAT(heard, ElementsAre(true, false, false));
}

TEST(BackdropTest, ACameraSpriteDrawsOnlyWhenItIsRead) {
  FramesDrawn();
  const Handle<Camera> camera = MakePixelCamera(16, 8);
  const auto sprite = camera->sceneObject().AddComponent<CameraSprite>();
  camera->backgroundColor = kRed;
  RunFrames(3);
  EXPECT_EQ(FramesDrawn(), 0);

  const Ref<RenderTexture> image = sprite->source();
  EXPECT_THAT(image->ReadPixels().at(15, 7), IsColor(kRed));
  camera->backgroundColor = kGreen;
  RunFrames(3);
  EXPECT_THAT(image->ReadPixels().at(15, 7), IsColor(kGreen));
  EXPECT_THAT(Screen::ReadPixels().at(0, 0), IsColor(kGreen));
  // The red read and the green read cost one drawing each; the screen, read in the same frame as
  // the green image, adds none.
  EXPECT_EQ(FramesDrawn(), 2);
}

TEST(BackdropTest, ScriptsBlurATextureAndBlendColours) {
  Image halves(512, 256);
  // Index i runs along the rows, so i % 512 is the column: columns 0 to 255 are black, the rest
  // white.
  for (int i = 0; i < 512 * 256; ++i) halves.at(i % 512, i / 512) = Pixel::Of(i % 512 < 256 ? kBlack : kWhite);
  const auto source = New<RenderTexture>(512, 256);
  Drawing::CopyImage(*New<Texture>(halves), *source);
  Script lua;
  lua.Set("source", source);
  // One down-sampling halves 512 by 256, so the edge lands at x 128 and is probed 8 pixels to
  // either side; 99 of them stop at a width of 1. DoColor mixes by the second colour's alpha: red
  // with blue at 0.25 gives 0.75 red and 0.25 blue, while an alpha of 0 or 2 leaves red as it was.
  lua.Run(R"(
    local utils, Color = GameFrameWork.RenderTexureUtils, Host.Color
    utils.DownSampleNum = 1
    local blurred = utils.BlurRenderTexure(source)
    expect(blurred.width, 256) expect(blurred.height, 128)
    local function grey(x) return blurred:GetPixel(x, 64).r end
    assert(grey(0) < 0.01 and grey(120) > 0.1 and grey(120) < 0.4 and grey(136) < 0.9 and grey(255) > 0.99)
    utils.DownSampleNum = 99
    expect(utils.BlurRenderTexure(source).width, 1)

    local red = Color(1, 0, 0, 0.5)
    local function blue(alpha) return Color(0, 0, 1, alpha) end
    local blended = utils.DoColor({red, red, red, red}, {blue(0.25), blue(1), blue(0), blue(2)})
    for i, colour in ipairs{Color(0.75, 0, 0.25, 0.5), blue(1), red, red} do expect(blended[i], colour) end
    fails("fewer colours", utils.DoColor, {red}, {})
  )");
}

}  // namespace
}  // namespace motte::test
