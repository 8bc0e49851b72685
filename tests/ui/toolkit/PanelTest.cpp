/*
 * Checks how panels collect widgets into draw calls and how rectangles are laid out, mostly by
 * drawing a frame and measuring its coloured pixels. Changes to depth, alpha, clipping, anchors or
 * parents are made on the objects and take effect when the next frame runs, so a test changes
 * something, runs a frame, then looks. A box at (x, y) shows up around pixel (100 + x, 100 + y) on
 * the usual screen, with y going up. Some tests also count draw calls and mesh uploads, since the
 * picture alone would not show wasted work.
 */
#include "host/render/Drawing.h"
#include "host/render/Renderer.h"
#include "platform/PlatformManager.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "support/UIScene.h"
#include "ui/toolkit/panels/UIAnchor.h"
#include "ui/toolkit/widgets/UIMaths.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace motte::test {
namespace {

class PanelTest : public Test, public UIScene {
 protected:
  Vector2 OnScreen(const Component& component) const {
    return camera->WorldToScreenPoint(component.transform().position()).xy();
  }
};

TEST_F(PanelTest, WidgetsAreDrawnByPanelDepthThenByTheirOwn) {
  const auto red = AddBox(kRed, {0, 0, 40, 40}, 2);
  const auto green = AddBox(kGreen, {0, 0, 80, 80}, 1);
  Image image = DrawFrame();
  EXPECT_THAT(image.at(100, 100), IsColor(kRed));
  EXPECT_EQ(InkBounds(image), (Rect{60, 60, 80, 80}));
  // Both boxes go into one draw call, so their order on screen comes from their order within the
  // mesh.
  EXPECT_EQ(panel->drawCallCount(), 1);

  green->SetDepth(3);
  EXPECT_THAT(DrawFrame().at(100, 100), IsColor(kGreen));

  // Red has depth 2 and green 3, yet red comes out on top because its panel is higher; the
  // widgets' own depths decide only within a panel.
  const auto upper = Add<UIPanel>();
  upper->SetDepth(1);
  red->transform().SetParent(upper->transform());
  EXPECT_THAT(DrawFrame().at(100, 100), IsColor(kRed));
  EXPECT_TRUE(red->IsInFrontOf(*green));

  upper->SetDepth(-1);
  EXPECT_THAT(DrawFrame().at(100, 100), IsColor(kGreen));
}

TEST_F(PanelTest, WhatIsSwitchedOffOrDestroyedLeavesThePicture) {
  const auto inner = Add<UIPanel>();
  const auto box = AddBox(kRed, {0, 0, 10, 10}, 0, inner);
  const auto shown = [] { return CountPixels(DrawFrame(), kRed); };
  for (SceneObject* object : {&box->sceneObject(), &inner->sceneObject()}) {
    object->SetActive(false);
    EXPECT_EQ(shown(), 0);
    object->SetActive(true);
    EXPECT_EQ(shown(), 100);
  }

  // Destroys the panel component, not its object. The box must find the next panel up and go on
  // being drawn.
  inner->DestroyNow();
  EXPECT_EQ(shown(), 100);
  EXPECT_EQ(box->panel(), panel);
  box->sceneObject().DestroyNow();
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(panel->drawCallCount(), 0);
}

TEST_F(PanelTest, AlphaFadesEverythingBelow) {
  const auto inner = Add<UIPanel>();
  const auto group = Add<UIWidget>({}, inner);
  const auto box = AddBox(kWhite, {0, 0, 10, 10}, 0, group);
  // Drawn once at full alpha, so the fades have to reach a widget that is already on screen.
  DrawFrame();
  panel->SetAlpha(0.5F);
  group->SetAlpha(0.5F);
  // Alphas multiply on the way down: 0.5 from the outer panel times 0.5 from the group is 0.25.
  EXPECT_THAT(DrawFrame().at(100, 100), IsColor(Color{0.25F, 0.25F, 0.25F}));
  inner->SetAlpha(0);
  RunFrames();
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(inner->drawCallCount(), 0);
}

TEST_F(PanelTest, NestedClipsLeaveTheirIntersection) {
  const auto outer = AddClip({0, 0, 100, 100});
  const auto inner = AddClip({40, 30, 60, 60}, Add<UIPanel>({}, outer));
  AddBox(kRed, {0, 0, 400, 400}, 0, inner);
  // The outer region spans -50 to 50 both ways, the inner one 10 to 70 by 0 to 60. What they share
  // is 10 to 50 by 0 to 50. The point (55, 5) lies in the inner region alone and so is not
  // visible.
  EXPECT_EQ(InkBounds(DrawFrame()), (Rect{110, 100, 40, 50}));
  EXPECT_TRUE(inner->IsVisible(root->transform().TransformPoint({45, 5, 0})));
  EXPECT_FALSE(inner->IsVisible(root->transform().TransformPoint({55, 5, 0})));

  // The offset widens the shared part to -10 to 50 by 0 to 50. Turned a quarter to the left with
  // the outer panel, it covers -50 to 0 by -10 to 50.
  inner->SetClipOffset({-20, 0});
  outer->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(InkBounds(DrawFrame()), (Rect{50, 90, 50, 60}));
}

TEST_F(PanelTest, ASoftEdgeFadesOverItsWidth) {
  const auto clip = AddClip({0, 0, 100, 100});
  clip->clipSoftness = {20, 0};
  AddBox(kWhite, {0, 0, 400, 400}, 0, clip);
  const Image image = DrawFrame();
  // The fade runs from pixel 50 to 70. The middle of pixel 60 is 10.5 of 20 along it, and 0.525 *
  // 255 is about 134. Upwards the softness is 0, so that edge is hard.
  EXPECT_NEAR(image.at(60, 100).r, 134, 3);
  EXPECT_THAT(image.at(70, 50), IsColor(kWhite));
  EXPECT_THAT(image.at(70, 49), IsColor(kBlack));
}

TEST_F(PanelTest, NeitherRestNorScrollingUploadsAnything) {
  const auto clip = AddClip({0, 0, 100, 100});
  const auto box = AddBox(kRed, {0, 0, 10, 10}, 0, clip);
  AddBox(kGreen, {0, 0, 10, 10}, -1, clip)->SetAnchor(box->sceneObject(), -3, -3, 3, 3);
  DrawFrame();
  const int64_t uploads = Drawing::counts().meshUploads;

  DrawFrame();
  // Scrolling moves the panel and shifts its clip region back by as much, so the window stays put
  // while the content moves. The vertices keep their places within the panel, which is why no
  // upload is needed.
  clip->transform().SetLocalPosition({0, 20, 0});
  clip->SetClipOffset({0, -20});
  EXPECT_THAT(DrawFrame().at(100, 120), IsColor(kRed));
  EXPECT_EQ(Drawing::counts().meshUploads, uploads);

  // A move inside the panel does change the picture: the green box, anchored 3 outside the red
  // one, must follow in the same frame, which makes 16 around pixel (120, 120).
  box->transform().SetLocalPosition({20, 0, 0});
  EXPECT_EQ(InkBounds(DrawFrame()), (Rect{112, 112, 16, 16}));
}

// A draw call rewrites only the vertices of the widgets that moved, at places that follow each regrouping and refill.
TEST_F(PanelTest, AMovedWidgetRewritesItsOwnVerticesOnly) {
  const auto red = AddBox(kRed, {-60, 0, 10, 10}, 0);
  const auto green = AddBox(kGreen, {0, 0, 10, 10}, 1);
  const auto blue = AddBox(kBlue, {60, 0, 10, 10}, 2);
  // Four quads, so that the places of the widgets after it depend on the order.
  blue->SetStyle(UIBasicSprite::Style::Filled);
  blue->SetFillDirection(UIBasicSprite::FillDirection::Radial360);
  // Blanks the pixels of other colours first, so the bounds are those of one box.
  const auto boundsOf = [](const Image& image, Color color) {
    Image only(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) only.at(x, y) = IsClose(image.at(x, y), color) ? image.at(x, y) : Pixel{};
    }
    return InkBounds(only, {0, 0, 0, 0});
  };
  const auto expectBoxes = [&](const std::string& when, Rect r, Rect g, Rect b) {
    const Image image = DrawFrame();
    EXPECT_EQ(boundsOf(image, kRed), r) << when;
    EXPECT_EQ(boundsOf(image, kGreen), g) << when;
    EXPECT_EQ(boundsOf(image, kBlue), b) << when;
    // A single draw call means the three boxes share one mesh, so a write at a wrong place would
    // damage a neighbour and show up in its bounds.
    EXPECT_EQ(panel->drawCallCount(), 1) << when;
  };
  expectBoxes("at first", {35, 95, 10, 10}, {95, 95, 10, 10}, {155, 95, 10, 10});

  green->transform().SetLocalPosition({0, 40, 0});
  expectBoxes("the middle one moved", {35, 95, 10, 10}, {95, 135, 10, 10}, {155, 95, 10, 10});

  // Red goes from first to last in the mesh, and the new size of blue makes its quads be filled
  // again. The next move of red must therefore write behind the four quads of blue, not at the old
  // start.
  red->SetDepth(3);
  blue->SetDimensions(20, 20);
  expectBoxes("regrouped and refilled", {35, 95, 10, 10}, {95, 135, 10, 10}, {150, 90, 20, 20});

  red->transform().SetLocalPosition({-60, -40, 0});
  expectBoxes("the last one moved", {35, 55, 10, 10}, {95, 135, 10, 10}, {150, 90, 20, 20});
  green->transform().SetLocalPosition({0, -40, 0});
  blue->transform().SetLocalPosition({60, 40, 0});
  expectBoxes("two moved", {35, 55, 10, 10}, {95, 55, 10, 10}, {150, 130, 20, 20});

  // While one is faded out the others' places shift; it comes back moved, and one that follows it moves meanwhile.
  green->SetAlpha(0);
  // This frame takes green out of the mesh, so blue is then moved at its shifted place.
  DrawFrame();
  blue->transform().SetLocalPosition({60, 0, 0});
  DrawFrame();
  green->transform().SetLocalPosition({0, 0, 0});
  green->SetAlpha(1);
  blue->transform().SetLocalPosition({60, -40, 0});
  expectBoxes("back from fading", {35, 55, 10, 10}, {95, 95, 10, 10}, {150, 50, 20, 20});
}

TEST_F(PanelTest, RectsMayComeAndGoDuringThePass) {
  const auto first = Add<UIWidget>(), second = Add<UIWidget>(), third = Add<UIWidget>();
  int heard = 0;
  // The listener removes a widget that is still waiting for its turn, adds enough to make a
  // growing array move, and then throws. The pass must still reach the third widget, once, and log
  // the error. What remains is the first, the third and the hundred new ones.
  first->onChange.Add([&] {
    second->sceneObject().DestroyNow();
    for (int i = 0; i < 100; ++i) Add<UIWidget>();
    throw Error("a listener failed");
  });
  third->onChange.Add([&] { ++heard; });
  const LogCapture log;
  RunFrames();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(log.Count("a listener failed"), 1);
  EXPECT_EQ(panel->widgets().size(), 102U);
}

TEST_F(PanelTest, ARectThatNoCameraSeesIsStillUpdated) {
  // The camera draws no layer at all, yet the change must be announced: layout does not depend on
  // being seen.
  camera->layerMask = 0;
  const auto box = AddBox(kRed, {0, 0, 40, 40});
  int changes = 0;
  box->onChange.Add([&] { ++changes; });
  RunFrames();
  EXPECT_EQ(changes, 1);
}

TEST_F(PanelTest, UpdatingADisabledWidgetByHandPutsItInNoPanel) {
  const auto box = AddBox(kRed, {0, 0, 40, 40});
  box->SetEnabled(false);
  box->CustomUpdate();
  EXPECT_TRUE(panel->widgets().empty());
}

TEST_F(PanelTest, ItSurvivesMeddlingWithItsDrawCalls) {
  AddBox(kRed, {0, 0, 40, 40});
  RunFrames();
  // Looks the renderer up by the name the panel gives its object, so the test depends on that
  // name. The panel has to cope with lost materials and, after that, with a destroyed renderer,
  // and rebuild what it needs.
  const auto drawCall = SceneObject::Find("Draw calls of UI Root")->GetComponent<Renderer>();
  drawCall->SetSharedMaterials({});
  RunFrames();
  drawCall->DestroyNow();
  EXPECT_THAT(DrawFrame().at(100, 100), IsColor(kRed));
}

TEST_F(PanelTest, TheRootFitsTheDesignToTheScreen) {
  Screen::SetResolution(400, 1000);
  root->manualWidth = 720;
  root->manualHeight = 1280;
  // Fitting the width needs 720 * 1000 / 400 = 1800 units of height. When both are to fit, the
  // larger height wins, so nothing of the design is cut off; with neither, the design height is
  // used.
  for (const auto& [fitWidth, fitHeight, height] :
       {std::tuple(false, true, 1280), {true, false, 1800}, {true, true, 1800}, {false, false, 1280}}) {
    root->fitWidth = fitWidth;
    root->fitHeight = fitHeight;
    EXPECT_EQ(root->activeHeight(), height);
  }
  root->fitWidth = true;
  AddBox(kRed, {0, 0, 360, 900});
  // 1800 units on 1000 pixels shrink the box by 5/9, from 360 by 900 to 200 by 500.
  EXPECT_EQ(InkBounds(DrawFrame()), (Rect{100, 250, 200, 500}));

  root->scalingStyle = UIRoot::Scaling::Flexible;
  root->maximumHeight = 800;
  // The screen is 1000 high, so the maximum is what limits the result.
  EXPECT_EQ(root->activeHeight(), 800);
}

TEST_F(PanelTest, AnchorsFollowTheirTargetsInOneFrame) {
  // Made first, so that its target has not been updated yet when its turn comes.
  const auto badge = AddBox(kGreen, {0, 0, 10, 10});
  const auto frame = AddBox(kRed, {0, 0, 1, 1});
  frame->SetPivot(UIWidget::Pivot::TopLeft);
  frame->SetAnchor(root->sceneObject(), 10, 20, -10, -20);
  // Just two sides are anchored, so the badge keeps its size and is moved. Its right edge goes to
  // the frame's at 140 and its top to half the frame's height, 0, which puts its middle at (135,
  // -5).
  for (const auto side : {UIRect::kRight, UIRect::kTop}) badge->anchor(side)->target = frame->transform();
  badge->anchor(UIRect::kTop)->relative = 0.5F;
  const auto clip = AddClip({0, 0, 1, 1});
  clip->SetAnchor(frame->sceneObject());

  Screen::SetResolution(300, 200);
  RunFrames();
  EXPECT_EQ(frame->localSize(), (Vector2{280, 160}));
  EXPECT_THAT(frame->transform().localPosition(), IsNear(Vector3{-140, 80, 0}));
  EXPECT_EQ(badge->localSize(), (Vector2{10, 10}));
  EXPECT_THAT(badge->transform().localPosition(), IsNear(Vector3{135, -5, 0}));
  EXPECT_EQ(clip->finalClipRegion(), (Vector4{0, 0, 280, 160}));

  // From here the frame ignores a resize until it is switched on again: it stays at 280, then
  // becomes 200 - 10 - 10 = 180.
  frame->updateAnchors = UIRect::AnchorUpdate::OnEnable;
  Screen::SetResolution(200, 200);
  RunFrames();
  EXPECT_EQ(frame->width(), 280);
  frame->SetEnabled(false);
  frame->SetEnabled(true);
  RunFrames();
  EXPECT_EQ(frame->width(), 180);
}

TEST_F(PanelTest, ALongChainOfAnchorsDoesNotOverflowTheStack) {
  const auto group = Add<UIWidget>();
  const Handle<UIWidget> first = Add<UIWidget>({}, group);
  Handle<UIWidget> last = first;
  for (int i = 0; i < 30000; ++i) {
    const auto next = Add<UIWidget>({7, 0}, group);
    // Hangs the previous widget on the one just made, so the first depends on all the others, in
    // the reverse of the order they were made. It alone starts at 0, and has to arrive at 7
    // without one nested call per link.
    std::exchange(last, next)->anchor(UIRect::kLeft)->target = next->transform();
  }
  RunFrames();
  EXPECT_EQ(first->transform().localPosition().x, 7);
}

TEST_F(PanelTest, ScreenAnchorsKeepBelowTheNotchAndFollowAResize) {
  // Two units to a pixel at first, and one after the resize to a height of 400. The top anchor
  // sits 80 pixels below the edge both times, so the notch is measured in pixels, not in units.
  root->manualHeight = 400;
  PlatformManager::windowsTopAnchorSize = 80;
  for (const Handle<SceneObject>& container : {Handle<SceneObject>(), Handle<SceneObject>(root->sceneObject())}) {
    Screen::SetResolution(200, 200);
    const auto top = Add<UIAnchor>(), bottom = Add<UIAnchor>();
    top->side = UIAnchor::Side::TopRight;
    bottom->side = UIAnchor::Side::Bottom;
    top->container = bottom->container = container;
    RunFrames();
    EXPECT_THAT(OnScreen(*top), IsNear(Vector2{200, 120}));
    EXPECT_THAT(OnScreen(*bottom), IsNear(Vector2{100, 0}));
    // The anchor switches itself off after placing its object, and still has to follow the resize
    // below.
    EXPECT_FALSE(top->enabled());
    // Gives the plain corner, with the notch left out.
    EXPECT_THAT(camera->WorldToScreenPoint(top->GetOffByPixOff({})).xy(), IsNear(Vector2{200, 200}));

    Screen::SetResolution(100, 400);
    RunFrames();
    EXPECT_THAT(OnScreen(*top), IsNear(Vector2{100, 320}));
  }
}

TEST_F(PanelTest, ContentIsBroughtBackIntoTheRegion) {
  const auto clip = AddClip({0, 0, 100, 100});
  const auto content = Add<UIWidget>({70, -200}, clip);
  content->SetDimensions(20, 200);
  // Switched off and far to the right; if it counted, the bounds would reach beyond 500 and the
  // result would differ.
  AddBox(kRed, {500, 0, 10, 10}, 0, content)->sceneObject().SetActive(false);
  EXPECT_TRUE(clip->ConstrainTargetToBounds(content->transform()));
  // Sideways the content moves just far enough for its right edge to meet 50, so its middle is at
  // 40. It is taller than the region, so its top is lined up with the top at 50 and the rest hangs
  // below, which puts the middle at -50. A second call finds nothing to move and says so.
  EXPECT_THAT(UIMaths::WidgetBounds(clip->transform(), content->transform()).center, IsNear(Vector3{40, -50, 0}));
  EXPECT_FALSE(clip->ConstrainTargetToBounds(content->transform()));
}

TEST_F(PanelTest, ACopyKeepsItsLooksAndAnchorsToItsOwnParts) {
  const auto frame = AddBox(kRed, {0, 0, 50, 50});
  AddBox(kGreen, {0, 0, 1, 1}, 1, frame)->SetAnchor(frame->sceneObject(), 5, 5, -5, -5);
  const auto copy = UITree::AddCopy(root->sceneObject(), frame->sceneObject());
  // With the first frame hidden, the green pixels counted at the end belong to the copy alone.
  frame->sceneObject().SetActive(false);

  Script script;
  script.Set("frame", copy->GetComponent<UITexture>());
  script.Set("inner", copy->transform().GetChild(0).GetComponent<UITexture>());
  script.Run(R"(
    frame.width = 100
    inner.leftAnchor.absolute = 15
    frames(1)
    expect(inner.width, 80)
    expect(frame.pivot, UIWidget.Pivot.Center)
    fails("no pivot", function() frame.pivot = 9 end)
  )");
  // The width is 100 - 15 - 5 = 80 and the height 50 - 5 - 5 = 40. Had the copied inner box stayed
  // anchored to the first frame, widening the copy would not have reached it.
  EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 80 * 40);
}

}  // namespace
}  // namespace motte::test
