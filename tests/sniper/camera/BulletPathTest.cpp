#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "host/tween/AnimationCurve.h"
#include "sniper/camera/BezierSpline.h"
#include "sniper/camera/BulletPath.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

Ref<AnimationCurve> Line(float from, float to) {
  const Ref<AnimationCurve> curve = New<AnimationCurve>();
  curve->AddKey(0, from, to - from, to - from);
  curve->AddKey(1, to, to - from, to - from);
  return curve;
}

/// A shot from (0, 0, 0) to (0, 0, 100): the bullet carries a spline that runs 9 units up; the camera root hangs under
/// the spline's object and looks at a target beside the end.
class BulletPathTest : public Test {
 protected:
  BulletPathTest() {
    const Handle<SceneObject> path = SceneObject::Create("Path", bullet->transform());
    spline = path->AddComponent<BezierSpline>();
    spline->mPoints = {{0, 0, 0}, {0, 3, 0}, {0, 6, 0}, {0, 9, 0}};
    flight = path->AddComponent<BulletPath>();
    flight->BulletCurve = Line(0, 0.8F);
    camera = SceneObject::Create("CameraRoot", path->transform())->transform();
    target->transform().SetPosition({20, 0, 100});
  }

  void Shoot() {
    flight->Run(camera, target->transform(), {0, 0, 0}, {0, 0, 100}, [this] { ++landings; });
  }
  /// Frames until the flight lands, at most `limit`.
  int FramesToLanding(int limit = 1000) {
    int frames = 0;
    while (landings == 0 && frames < limit) {
      RunFrames(1);
      ++frames;
    }
    return frames;
  }
  float bulletZ() const { return bullet->transform().position().z; }

  Handle<SceneObject> bullet = SceneObject::Create("Bullet");
  Handle<SceneObject> target = SceneObject::Create("Target");
  Handle<BezierSpline> spline;
  Handle<BulletPath> flight;
  Handle<Transform> camera;
  int landings = 0;
};

TEST_F(BulletPathTest, AFlightLastsItsTimeInRealSecondsWhateverTheTimeScale) {
  for (const float scale : {0.5F, 0.0F}) {
    SCOPED_TRACE(scale);
    landings = 0;
    bullet->transform().SetPosition({0, 0, 0});
    Clock::SetTimeScale(scale);
    Shoot();
    EXPECT_EQ(camera->position(), Vector3{});
    // Half way in real time, the bullet has gone as far as its curve says.
    RunFrames(1 + 48);
    EXPECT_NEAR(bulletZ(), 40, 1.5F);
    EXPECT_EQ(landings, 0);
    const int frames = 49 + FramesToLanding();
    // 3 real seconds of 32 frames, and the frame in which it starts.
    EXPECT_NEAR(frames, 97, 2);
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(bulletZ(), 80, 1e-3F);
    EXPECT_NEAR(flight->flyTime, 3, 0.05F);
    // The camera ends at 0.9 of the spline above the bullet, facing the target.
    EXPECT_THAT(camera->position(), IsNear(Vector3{0, 8.1F, 80}));
    EXPECT_THAT(camera->forward(), IsNear(Normalized(target->transform().position() - camera->position())));
    RunFrames(40);
    EXPECT_EQ(landings, 1);
  }
}

TEST_F(BulletPathTest, WithItsEaseUnsetTheCameraFollowsTheCurve) {
  // Nothing moves in the first half, then the camera catches up.
  const Ref<AnimationCurve> late = New<AnimationCurve>();
  late->AddKey(0, 0);
  late->AddKey(0.5F, 0);
  late->AddKey(1, 1, 2, 2);
  flight->Curve = late;
  flight->PathEase = Ease::Unset;
  Shoot();
  RunFrames(1 + 40);
  EXPECT_NEAR(camera->localPosition().y, 0, 1e-3F);

  flight->PathEase = Ease::Linear;
  landings = 0;
  Shoot();
  RunFrames(1 + 40);
  EXPECT_GT(camera->localPosition().y, 2);
}

TEST_F(BulletPathTest, ANonPositiveTimeLandsAtOnce) {
  flight->time = 0;
  Shoot();
  EXPECT_EQ(landings, 1);
  EXPECT_NEAR(bulletZ(), 80, 1e-3F);
  EXPECT_THAT(camera->position(), IsNear(Vector3{0, 8.1F, 80}));
  RunFrames(3);
  EXPECT_EQ(landings, 1);
}

TEST_F(BulletPathTest, AFlightEndsWithItsObject) {
  Shoot();
  RunFrames(10);
  // It goes at the end of the frame.
  flight->sceneObject().Destroy();
  RunFrames(1);
  const float reached = bulletZ();
  RunFrames(120);
  EXPECT_EQ(landings, 0);
  EXPECT_EQ(bulletZ(), reached);
}

TEST_F(BulletPathTest, ScriptsSetTheFlightUpAndHearWhenItLands) {
  Script script;
  script.Set("flight", flight);
  script.Set("camera", camera);
  script.Set("target", target->transform());
  script.Run(R"(
    flight.time = 0.5
    flight.PathEase = Host.Ease.InOutSine
    flight.RotateCamera = true
    flight.ShakeInfo = {Host.Vector3(1, 2, 3)}
    expect(flight.ShakeInfo[1].z, 3)
    local curve = Host.AnimationCurve()
    curve:AddKey(0, 0, 0.5, 0.5)
    curve:AddKey(1, 0.5, 0.5, 0.5)
    flight.BulletCurve = curve
    landed = false
    flight:Run(camera, target, Host.Vector3(0, 0, 0), Host.Vector3(0, 0, 10), function() landed = true end)
    frames(20)
    expect(landed, true)
  )");
  EXPECT_NEAR(bulletZ(), 5, 1e-3F);
  EXPECT_EQ(flight->PathEase, Ease::InOutSine);
}

}  // namespace
}  // namespace motte::test
