#include "CanvasKit.h"
#include "host/canvas/CanvasGroup.h"
#include "host/render/Screen.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

MATCHER_P(IsNearRect, expected, "") {
  return std::abs(arg.x - expected.x) < 1e-3F && std::abs(arg.y - expected.y) < 1e-3F &&
         std::abs(arg.width - expected.width) < 1e-3F && std::abs(arg.height - expected.height) < 1e-3F;
}

/// The screen area that the rectangle covers, from its world corners.
Rect ScreenArea(const RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

TEST(CanvasScalerTest, TheScaleMatchesTheReferenceByWidthAndHeight) {
  struct Case {
    Vector2 screen;
    float match, expected;
  };
  // A width that is twice the reference's and a height that is the same lie 2 and 1 apart; the match goes between
  // them geometrically.
  const Case cases[] = {
      {{640, 1136}, 0.364F, 1},
      {{1280, 2272}, 0.364F, 2},
      {{320, 568}, 0.364F, 0.5F},
      {{1280, 1136}, 0, 2},
      {{1280, 1136}, 1, 1},
      {{1280, 1136}, 0.5F, std::sqrt(2.0F)},
      {{1280, 1136}, 0.364F, 1.55401F},
      {{1080, 1920}, 0.364F, 1.68846F},
      {{1280, 1136}, 7, 1},
  };
  CanvasScaler scaler;
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  for (const Case& each : cases) {
    scaler.matchWidthOrHeight = each.match;
    EXPECT_NEAR(scaler.ScaleFor(each.screen), each.expected, 1e-4F) << each.screen.x << "x" << each.screen.y;
  }
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 1.5F;
  EXPECT_EQ(scaler.ScaleFor({1, 1}), 1.5F);
}

TEST(RectTransformTest, AnchorsPivotAndSizePlaceItUnderAScaledCanvas) {
  Screen::SetDisplaySize(640, 480);
  const Handle<Canvas> canvas = MakeCanvas();
  const Handle<CanvasScaler> scaler = canvas->sceneObject().AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {320, 240};
  scaler->matchWidthOrHeight = 1;
  canvas->Place();
  EXPECT_EQ(canvas->scaleFactor(), 2);
  EXPECT_THAT(canvas->rectTransform().rect(), IsNearRect(Rect{-160, -120, 320, 240}));

  // Pinned to the top right corner, 10 units in.
  const Handle<RectTransform> corner = AddRect(*canvas, {0, 0, 50, 25}, "Corner");
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetPivot({1, 1});
  corner->SetAnchoredPosition({-10, -10});
  EXPECT_THAT(ScreenArea(*corner), IsNearRect(Rect{520, 410, 100, 50}));

  // Stretched over the left half, with a margin of 5.
  const Handle<RectTransform> half = AddRect(*canvas, {}, "Half");
  half->SetAnchorMax({0.5F, 1});
  half->SetSizeDelta({-10, -10});
  half->SetPivot({0.5F, 0.5F});
  half->SetAnchoredPosition({});
  EXPECT_THAT(ScreenArea(*half), IsNearRect(Rect{10, 10, 300, 460}));

  // A child of a stretched parent follows it when the screen changes, and keeps its own anchored position.
  const Handle<RectTransform> inner = AddRect(*half, {4, 6, 20, 10}, "Inner");
  Screen::SetDisplaySize(1280, 480);
  canvas->Place();
  EXPECT_NEAR(canvas->scaleFactor(), 2, 1e-5F);
  EXPECT_THAT(ScreenArea(*half), IsNearRect(Rect{10, 10, 620, 460}));
  EXPECT_THAT(ScreenArea(*corner), IsNearRect(Rect{1160, 410, 100, 50}));
  EXPECT_EQ(inner->anchoredPosition(), (Vector2{4, 6}));
  EXPECT_THAT(ScreenArea(*inner), IsNearRect(Rect{18, 22, 40, 20}));
}

TEST(RectTransformTest, MovesOfTheTransformAndNewParentsAreTakenIn) {
  Screen::SetDisplaySize(200, 100);
  const Handle<Canvas> canvas = MakeCanvas();
  const Handle<RectTransform> left = AddRect(*canvas, {0, 0, 100, 100}, "Left");
  const Handle<RectTransform> right = AddRect(*canvas, {100, 0, 100, 100}, "Right");
  const Handle<RectTransform> box = AddRect(*left, {10, 20, 30, 40}, "Box");

  // A tween moves the transform; the rectangle reads that as its anchored position.
  box->transform().SetLocalPosition(box->transform().localPosition() + Vector3{5, -5, 0});
  EXPECT_EQ(box->anchoredPosition(), (Vector2{15, 15}));
  EXPECT_THAT(ScreenArea(*box), IsNearRect(Rect{15, 15, 30, 40}));

  // Moving to another parent keeps the place on the screen.
  box->transform().SetParent(right->transform(), true);
  EXPECT_THAT(ScreenArea(*box), IsNearRect(Rect{15, 15, 30, 40}));
  EXPECT_EQ(box->anchoredPosition(), (Vector2{-85, 15}));
  right->SetAnchoredPosition({110, 0});
  EXPECT_THAT(ScreenArea(*box), IsNearRect(Rect{25, 15, 30, 40}));

  // It hits where it is, turned as it is.
  EXPECT_TRUE(box->Contains({26, 16}));
  EXPECT_FALSE(box->Contains({24, 16}));
  box->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(box->Contains({24, 16}));
}

}  // namespace
}  // namespace motte::test
