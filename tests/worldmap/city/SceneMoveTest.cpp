#include "host/core/Settings.h"
#include "host/render/Camera.h"
#include "host/scene/SceneObject.h"
#include "support/InteractiveUI.h"
#include "support/Script.h"
#include "worldmap/city/camera/SceneMove.h"

namespace motte::test {
namespace {

using Kind = InputEvent::Kind;

constexpr double kThirtieth = 1.0 / 30;

/// The city's camera, orthographic at size 7 inside its bounds, over a 400 x 400 UI that takes input.
class SceneMoveTest : public Test, protected InteractiveUI {
 protected:
  SceneMoveTest() {
    const auto object = SceneObject::Create("Main Camera");
    object->tag = "MainCamera";
    city = object->AddComponent<Camera>();
    city->orthographic = true;
    city->orthographicSize = 7;
    city->layerMask = 0;
    city->transform().SetLocalPosition(kHome);
    move = SceneObject::Create("City")->AddComponent<SceneMove>();
  }

  static void Frame(double seconds = kThirtieth) { RunFrames(1, seconds); }
  static void Deliver(Kind kind, Vector2 position, int finger = 0) {
    Input::Deliver({.kind = kind, .position = position, .index = finger});
  }
  /// A camera that reaches its target in each frame, and a view that does not zoom.
  void Stiffen() const {
    move->smoothTime = 0;
    move->lastview = -1;
  }
  Vector3 at() const { return city->transform().localPosition(); }

  static constexpr Vector3 kHome{5, -45, -10};
  Handle<Camera> city;
  Handle<SceneMove> move;
};

TEST_F(SceneMoveTest, TheBoundsGrowAsTheViewZoomsIn) {
  struct Case {
    float size;
    Vector2 low, high;
  };
  for (const Case& each : {Case{7, {-6, -50}, {23.2F, -40.3F}}, Case{6, {-6.4F, -51}, {23.8667F, -39.3F}},
                           Case{9, {-5.2F, -48}, {21.8667F, -42.3F}}}) {
    SCOPED_TRACE(each.size);
    city->orthographicSize = each.size;
    // Each frame's zoom pulls the camera back inside.
    for (const Vector2 far : {Vector2{-100, -100}, Vector2{100, 100}}) {
      city->transform().SetLocalPosition({far.x, far.y, -10});
      for (int frame = 0; frame < 20; ++frame) Frame();
      const Vector2 corner = far.x < 0 ? each.low : each.high;
      EXPECT_THAT(at(), IsNear(Vector3{corner.x, corner.y, -10}));
    }
  }
  // Zooming out past the limits is refused.
  city->orthographicSize = 12;
  Frame();
  EXPECT_EQ(city->orthographicSize, 9);

  // Without vertical movement only x is held, to its own bounds, and the size is left alone.
  const auto sideways = SceneObject::Create("Strip")->AddComponent<SceneMove>();
  sideways->isMoveY = false;
  move->SetEnabled(false);
  Frame();
  EXPECT_EQ(sideways->minX, -7);
  EXPECT_EQ(sideways->maxX, 7.1F);
  city->transform().SetLocalPosition({50, 300, -10});
  for (int frame = 0; frame < 20; ++frame) sideways->moveToVector({});
  EXPECT_THAT(at(), IsNear(Vector3{7.1F, 300, -10}));
  city->orthographicSize = 12;
  Frame();
  EXPECT_EQ(city->orthographicSize, 12);
}

TEST_F(SceneMoveTest, ADragMovesTheViewAndItGlidesOnAfterTheRelease) {
  struct Case {
    const char* isRelease;
    const char* releaseId;
    float perFrame;
  };
  // The shipped builds drag five times slower.
  for (const Case& each :
       {Case{"true", "1", 0.2F}, Case{"true", "2", 0.2F}, Case{"true", "3", 1}, Case{"false", "1", 1}}) {
    SCOPED_TRACE(std::string(each.isRelease) + " " + each.releaseId);
    Settings::Set("isRelease", each.isRelease);
    Settings::Set("releaseId", each.releaseId);
    Stiffen();
    city->transform().SetLocalPosition(kHome);
    Deliver(Kind::PointerDown, {300, 200});
    Frame();
    EXPECT_TRUE(move->mousePressStatus);
    EXPECT_FALSE(move->isMoveEnd);
    EXPECT_FALSE(SceneMove::isMove);
    // The pointer goes left, so the view goes right: 30 pixels a frame.
    for (int frame = 1; frame <= 3; ++frame) {
      Deliver(Kind::PointerMove, {300.0F - 30.0F * static_cast<float>(frame), 200});
      Frame();
      EXPECT_EQ(move->moveVector, (Vector3{30, 0, 0}));
      EXPECT_NEAR(at().x, kHome.x + each.perFrame * static_cast<float>(frame), 1e-4F);
      EXPECT_EQ(at().y, kHome.y);
    }
    EXPECT_TRUE(SceneMove::isMove);
    // The frame of the release still drags.
    Deliver(Kind::PointerMove, {180, 200});
    Deliver(Kind::PointerUp, {180, 200});
    Frame();
    EXPECT_FALSE(SceneMove::isMove);
    EXPECT_FALSE(move->mousePressStatus);
    EXPECT_NEAR(at().x, kHome.x + each.perFrame * 4, 1e-4F);
    // The glide is not slowed like the drag: world units a second.
    Frame();
    EXPECT_EQ(move->moveVector.x, 10);
    EXPECT_NEAR(at().x - kHome.x, each.perFrame * 4 + 10 * kThirtieth, 1e-4F);
    std::vector<float> glide;
    while (!move->isMoveEnd && glide.size() < 20) {
      Frame();
      glide.push_back(move->moveVector.x);
    }
    ASSERT_GE(glide.size(), 4U);
    EXPECT_THAT(std::vector(glide.begin(), glide.begin() + 3),
                ElementsAre(FloatNear(10.0F / 3, 1e-4F), FloatNear(10.0F / 3 - 0.3F, 1e-4F),
                            FloatNear(10.0F / 3 - 0.6F, 1e-4F)));
    EXPECT_EQ(glide.size(), 13U);
    EXPECT_EQ(glide.back(), 0);
    const float rest = at().x;
    Frame();
    EXPECT_EQ(at().x, rest);
  }
}

TEST_F(SceneMoveTest, TheViewEasesTowardWhereTheDragWantsIt) {
  move->lastview = -1;
  Deliver(Kind::PointerDown, {300, 200});
  Frame();
  Deliver(Kind::PointerMove, {270, 200});
  Frame();
  // Short of the 0.2 that the target moved, and then a little further as the follow comes to rest.
  const float first = at().x - kHome.x;
  EXPECT_GT(first, 0.1F);
  EXPECT_LT(first, 0.2F);
  for (int frame = 0; frame < 30; ++frame) Frame();
  const float rest = at().x - kHome.x;
  EXPECT_GT(rest, first);
  EXPECT_LT(rest, 0.2F);
  Frame();
  EXPECT_EQ(at().x - kHome.x, rest);
}

TEST_F(SceneMoveTest, ATinyMovementKeepsTheDragButMovesNothing) {
  Stiffen();
  Deliver(Kind::PointerDown, {300, 200});
  Frame();
  for (int frame = 1; frame <= 5; ++frame) {
    Deliver(Kind::PointerMove, {300 - 0.0625F * static_cast<float>(frame), 200});
    Frame();
  }
  EXPECT_EQ(at(), kHome);
  EXPECT_TRUE(move->mousePressStatus);
  EXPECT_FALSE(move->isMoveEnd);
  EXPECT_FALSE(SceneMove::isMove);
  // And when the pointer goes on, so does the view.
  Deliver(Kind::PointerMove, {290, 200});
  Frame();
  EXPECT_GT(at().x, kHome.x);
}

TEST_F(SceneMoveTest, APressOverAWidgetNeitherDragsNorStopsTheGlide) {
  Stiffen();
  AddTarget({-150, -150, 100, 100});
  const Vector2 widget = OnScreen({-150, -150});
  Deliver(Kind::PointerDown, widget);
  Frame();
  Deliver(Kind::PointerMove, widget + Vector2{-60, 0});
  Frame();
  EXPECT_FALSE(move->mousePressStatus);
  EXPECT_TRUE(move->isMoveEnd);
  EXPECT_EQ(at(), kHome);
  Deliver(Kind::PointerUp, widget + Vector2{-60, 0});
  Frame();

  // A glide, and a press on the widget while it runs.
  Deliver(Kind::PointerDown, {300, 300});
  Frame();
  Deliver(Kind::PointerMove, {270, 300});
  Frame();
  Deliver(Kind::PointerMove, {240, 300});
  Deliver(Kind::PointerUp, {240, 300});
  Frame();
  Deliver(Kind::PointerMove, widget);
  Frame();
  Frame();
  Deliver(Kind::PointerDown, widget);
  Frame();
  EXPECT_FALSE(move->mousePressStatus);
  EXPECT_FALSE(move->isMoveEnd);
  const float during = at().x;
  Frame();
  EXPECT_GT(at().x, during);
}

TEST_F(SceneMoveTest, APinchStepsTheSizeByATenthWithinItsLimits) {
  Deliver(Kind::TouchDown, {100, 200}, 1);
  Frame();
  EXPECT_TRUE(move->mousePressStatus);
  EXPECT_FALSE(SceneMove::isTouchTwo);
  // The second finger comes down far from anywhere the pair was before: that is no step of the pinch.
  Deliver(Kind::TouchDown, {300, 200}, 2);
  Frame();
  EXPECT_TRUE(SceneMove::isTouchTwo);
  EXPECT_TRUE(SceneMove::isMove);
  EXPECT_FALSE(move->mousePressStatus);
  EXPECT_EQ(city->orthographicSize, 7);
  EXPECT_EQ(move->oldPosition2, (Vector2{300, 200}));

  // Opening zooms in, to 6 at most.
  std::vector<float> sizes;
  float right = 300;
  for (int frame = 0; frame < 12; ++frame) {
    Deliver(Kind::TouchMove, {right += 5, 200}, 2);
    Frame();
    sizes.push_back(city->orthographicSize);
  }
  EXPECT_THAT(std::vector(sizes.begin(), sizes.begin() + 3),
              ElementsAre(FloatNear(6.9F, 1e-4F), FloatNear(6.8F, 1e-4F), FloatNear(6.7F, 1e-4F)));
  EXPECT_EQ(sizes.back(), 6);
  // A frame in which neither finger moves changes nothing.
  Frame();
  EXPECT_EQ(city->orthographicSize, 6);
  EXPECT_TRUE(SceneMove::isMove);

  // Closing zooms out, to 9 at most.
  for (int frame = 0; frame < 40; ++frame) {
    Deliver(Kind::TouchMove, {right -= 2, 200}, 2);
    Frame();
    if (frame == 0) {
      EXPECT_NEAR(city->orthographicSize, 6.1F, 1e-4F);
    }
  }
  EXPECT_EQ(city->orthographicSize, 9);
  EXPECT_TRUE(SceneMove::isMove);
  // A pinch does not drag.
  EXPECT_THAT(at(), IsNear(kHome));

  Deliver(Kind::TouchUp, {right, 200}, 2);
  Frame();
  Frame();
  EXPECT_FALSE(SceneMove::isTouchTwo);
  EXPECT_TRUE(SceneMove::isMove);
  Deliver(Kind::TouchUp, {100, 200}, 1);
  Frame();
  EXPECT_FALSE(SceneMove::isMove);
}

TEST_F(SceneMoveTest, TheWheelZoomsByItsSensitivity) {
  Input::Deliver({.kind = Kind::Wheel, .amount = 1});
  Frame();
  EXPECT_FLOAT_EQ(city->orthographicSize, 8);
  Input::Deliver({.kind = Kind::Wheel, .amount = -3});
  Frame();
  EXPECT_EQ(city->orthographicSize, 6);
  // Not while zooming is held off.
  move->lastview = -1;
  Input::Deliver({.kind = Kind::Wheel, .amount = 1});
  Frame();
  EXPECT_EQ(city->orthographicSize, 6);
  move->lastview = 0;
  move->isMoveY = false;
  Input::Deliver({.kind = Kind::Wheel, .amount = 1});
  Frame();
  EXPECT_EQ(city->orthographicSize, 6);
}

TEST_F(SceneMoveTest, TheHelpersAnswerAsDocumented) {
  EXPECT_EQ(SceneMove::IsEnlarge({0, 0}, {1, 0}, {0, 0}, {2, 0}), 1);
  EXPECT_EQ(SceneMove::IsEnlarge({0, 0}, {2, 0}, {0, 0}, {0, 1}), -1);
  EXPECT_EQ(SceneMove::IsEnlarge({0, 0}, {3, 4}, {1, 1}, {6, 1}), 0);
  EXPECT_FLOAT_EQ(move->SlowDown(2), 1.7F);
  EXPECT_FLOAT_EQ(move->SlowDown(-2), -1.7F);
  EXPECT_FLOAT_EQ(move->SlowDown(0), 0.3F);
  EXPECT_FLOAT_EQ(move->SlowDown(12), 4);
  EXPECT_FLOAT_EQ(move->SlowDown(-10), -10.0F / 3);
  EXPECT_TRUE(move->isCanMove());
}

TEST_F(SceneMoveTest, ScriptsTuneTheCameraAndReadWhatTheFingersDo) {
  Script script;
  script.Run(R"(
    local move = Host.SceneObject("Lua city"):AddComponent(SceneMove)
    move.minFov, move.maxFov, move.sensitivity = 5, 8, 20
    mover = move
  )");
  move->SetEnabled(false);
  Input::Deliver({.kind = Kind::Wheel, .amount = 1});
  Frame();
  EXPECT_EQ(city->orthographicSize, 8);
  Deliver(Kind::TouchDown, {100, 200}, 1);
  Deliver(Kind::TouchDown, {300, 200}, 2);
  Frame();
  EXPECT_EQ(script.Run("return tostring(SceneMove.isTouchTwo) .. ' ' .. tostring(SceneMove.isMove)"),
            Value("true true"));
  EXPECT_NEAR(script.Run("return mover:SlowDown(20)").AsDouble(), 20.0 / 3, 1e-5);
}

}  // namespace
}  // namespace motte::test
