/*
 * Checks a camera rig that moves in the late step of each frame. The body keeps its offset from a
 * target and sways around it, the neck moves from the body towards a gaze point by the share in
 * zoom, and the camera on the neck eases to its own rotation. PointToPos glides the target to a
 * point. The two force calls only leave a request, which the next late step carries out without
 * easing before it calls onForceUpdate once. Expected positions are worked out for frames of 1/32
 * s.
 */
#include <cmath>

#include "host/render/Camera.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "worldmap/city/rig/CameraControler.h"

namespace motte::test {
namespace {

/// The way round the vertical axis that a direction points, in degrees: 0 along +z, 90 along +x.
float YawOf(Vector3 direction) { return std::atan2(direction.x, direction.z) / kRadiansPerDegree; }

/// In degrees.
float AngleBetween(Vector3 a, Vector3 b) {
  // Rounding can put the dot product of two unit vectors just above 1, where acos gives NaN and
  // the comparisons would fail.
  return std::acos(std::clamp(Dot(Normalized(a), Normalized(b)), -1.0F, 1.0F)) / kRadiansPerDegree;
}

/// A rig 5 up and 10 behind a target at the origin, with its neck and a camera on the neck, and a tower to look at.
class CameraControlerTest : public Test {
 protected:
  CameraControlerTest() {
    const Handle<SceneObject> object = SceneObject::Create("Rig");
    // The rig is handed only the target and the callback, so the neck and the camera must be below
    // it before it is activated.
    object->SetActive(false);
    object->transform().SetPosition(kStart);
    neck = SceneObject::Create("CameraNeck", object->transform())->transform();
    camera = SceneObject::Create("Camera", neck)->transform();
    camera->sceneObject().AddComponent<Camera>();
    rig = object->AddComponent<CameraControler>();
    rig->lookAtTarget = target->transform();
    rig->onForceUpdate = [this] { ++forced; };
    object->SetActive(true);
    tower->transform().SetPosition({8, 3, 4});
  }

  // Also the body's offset from the target, since the target starts at the origin.
  static constexpr Vector3 kStart{0, 5, -10};

  Vector3 rigAt() const { return rig->transform().position(); }
  Vector3 targetAt() const { return target->transform().position(); }

  // Made by these initializers before the constructor's body runs, which already uses both.
  Handle<SceneObject> target = SceneObject::Create("Target");
  Handle<SceneObject> tower = SceneObject::Create("Tower");
  Handle<Transform> neck, camera;
  Handle<CameraControler> rig;
  int forced = 0;
};

TEST_F(CameraControlerTest, TheBodySwaysAroundTheTargetFacingIt) {
  EXPECT_THAT(rig->transform().forward(), IsNear(Normalized(-kStart)));
  // One degree either way, a period of 2 pi seconds, on unscaled time.
  Clock::SetTimeScale(0.25F);
  float widest = 0;
  // 202 frames are 6.3125 s, just over the period of about 6.283 s, so the loop passes both
  // extremes and comes back near 0.
  for (int frame = 1; frame <= 202; ++frame) {
    RunFrames(1);
    const float seconds = static_cast<float>(frame * kFrameTime);
    const Vector3 forward = rig->transform().forward();
    ASSERT_NEAR(YawOf(forward), std::sin(seconds), 1e-3F) << "at " << seconds << " s";
    ASSERT_LT(AngleBetween(forward, targetAt() - rigAt()), 0.5F) << "at " << seconds << " s";
    ASSERT_NEAR(Distance(rigAt(), targetAt()), Length(kStart), 0.01F);
    widest = std::max(widest, std::abs(YawOf(forward)));
  }
  Clock::SetTimeScale(1);
  EXPECT_NEAR(widest, 1, 1e-3F);
  EXPECT_NEAR(YawOf(rig->transform().forward()), std::sin(202 * kFrameTime), 1e-3F) << "a period is 2 pi seconds";

  // Without the sway the body eases back to its offset and keeps the way it faced.
  rig->isAutoRotation = false;
  const Quaternion facing = rig->transform().rotation();
  // Long enough for the easing to come within the tolerance of the offset.
  RunSeconds(10);
  EXPECT_THAT(rigAt(), IsNear(kStart));
  EXPECT_EQ(rig->transform().rotation(), facing);
}

TEST_F(CameraControlerTest, AForcedStepLeavesTheSwayClockAlone) {
  RunSeconds(1);
  for (int time = 0; time < 3; ++time) {
    const float before = YawOf(rig->transform().forward());
    rig->ForceUpdatePosition();
    RunFrames(1);
    // An ordinary frame at this point would turn the body by about cos(1) / 32 = 0.017 degrees,
    // well over the tolerance.
    EXPECT_NEAR(YawOf(rig->transform().forward()), before, 1e-4F) << "a forced step adds no sway time";
  }
  EXPECT_EQ(forced, 3);
  // The sway goes on at its pace, frame by frame.
  for (int frame = 1; frame <= 8; ++frame) {
    RunFrames(1);
    // Counted from 1 s and not from the three forced frames later, which would be off by about
    // 0.05 degrees.
    EXPECT_NEAR(YawOf(rig->transform().forward()), std::sin(1 + frame * kFrameTime), 1e-3F);
  }
}

TEST_F(CameraControlerTest, ZoomPutsTheNeckThatShareOfTheWayToWhatItLooksAt) {
  rig->isAutoRotation = false;
  RunSeconds(5);
  EXPECT_EQ(neck->localPosition(), Vector3{}) << "zoom 0 keeps the neck at the rig";

  // Without a gaze object it moves towards the target, and looks straight ahead.
  rig->zoom = 0.5F;
  RunSeconds(20);
  EXPECT_THAT(neck->position(), IsNear(kStart * 0.5F));
  EXPECT_THAT(neck->forward(), IsNear(rig->transform().forward()));

  // With one, towards the gaze point, facing it.
  rig->lookAtDir = tower->transform();
  rig->lookAtOffset = {0, 1, 0};
  RunSeconds(20);
  // The tower's position plus the offset. Halfway from the rig at (0, 5, -10) is (4, 4.5, -3).
  const Vector3 gaze{8, 4, 4};
  EXPECT_THAT(neck->position(), IsNear((kStart + gaze) * 0.5F));
  EXPECT_LT(AngleBetween(neck->forward(), gaze - neck->position()), 0.01F);
  // Plain easing, however long, never calls onForceUpdate.
  EXPECT_EQ(forced, 0);
}

TEST_F(CameraControlerTest, AForcedBodyStepEndsTheGlideAndPlacesTheBody) {
  rig->isAutoRotation = false;
  const Vector3 end{10, 2, 5};
  rig->PointToPos(end);
  RunFrames(1);
  // The default smoothing of 0.15 is a share per second, so one frame covers only about 0.0047 of
  // the way.
  EXPECT_THAT(targetAt(), IsNear(end * (0.15F * static_cast<float>(kFrameTime))));
  // Asked for, it happens on the next late step and is told once.
  rig->ForceUpdatePosition();
  EXPECT_EQ(forced, 0);
  EXPECT_NE(targetAt(), end);
  RunFrames(1);
  EXPECT_EQ(targetAt(), end);
  EXPECT_THAT(rigAt(), IsNear(end + kStart));
  EXPECT_EQ(forced, 1);
  RunFrames(3);
  EXPECT_EQ(forced, 1);
  EXPECT_EQ(targetAt(), end);
}

TEST_F(CameraControlerTest, AGlideEasesTheTargetUntilItSnaps) {
  rig->endDistanceCheck = 0;
  rig->lookAtTargetMoveSmooth = 32;
  rig->PointToPos({0, 4, 0});
  RunFrames(1);
  // The smoothing times the frame time is the share covered: 32 / 32 is the whole way.
  EXPECT_EQ(targetAt(), (Vector3{0, 4, 0})) << "a factor of 1 lands on the point, which is within 0";
  rig->endDistanceCheck = 1;
  rig->lookAtTargetMoveSmooth = 8;
  rig->PointToPos({0, 0, 0});
  RunFrames(1);
  EXPECT_THAT(targetAt(), IsNear(Vector3{0, 3, 0}));
  RunFrames(3);
  // Now a quarter of the gap closes each frame: 4, 3, 2.25, 1.69, 1.27. The last is still more
  // than 1 away.
  EXPECT_THAT(targetAt(), IsNear(Vector3{0, 3 * 0.75F * 0.75F * 0.75F, 0}));
  RunFrames(1);
  // The next step would leave 0.95, so the check comes after the step and lands on the point in
  // the same frame.
  EXPECT_EQ(targetAt(), Vector3{}) << "within 1 it snaps";
  rig->PointToPos({0, 9, 0});
  // Drops the glide before its first frame, so the target must not move at all.
  rig->ClearMove();
  RunFrames(1);
  EXPECT_EQ(targetAt(), Vector3{});
  EXPECT_EQ(rig->GetCurLookAtPosition(), Vector3{});
}

TEST_F(CameraControlerTest, AForcedNeckStepCompletesTheNeckButNotTheCamera) {
  rig->isAutoRotation = false;
  rig->lookAtDir = tower->transform();
  rig->zoom = 0.5F;
  rig->cameraRotation = {30, 0, 0};
  rig->ForceUpdateLookAtDir();
  RunFrames(1);
  EXPECT_EQ(forced, 1);
  // The gaze point in the rig's space times the zoom, reached in a single frame.
  EXPECT_THAT(neck->localPosition(), IsNear(rig->transform().InverseTransformPoint({8, 3, 4}) * 0.5F));
  EXPECT_LT(AngleBetween(neck->forward(), tower->transform().position() - neck->position()), 0.01F);
  // The camera eased a thirty-second of the way.
  EXPECT_NEAR(camera->localEulerAngles().x, 30.0F / 32, 0.05F);
  // The camera finishes by easing, and the forced call is not told again.
  RunSeconds(20);
  EXPECT_NEAR(camera->localEulerAngles().x, 30, 0.01F);
  EXPECT_EQ(forced, 1);
}

TEST_F(CameraControlerTest, ALockedRigHoldsItsForceRequests) {
  rig->isLock = true;
  rig->PointToPos({4, 0, 0});
  rig->ForceUpdatePosition();
  rig->ForceUpdateLookAtDir();
  // Moved by hand to show that a locked rig neither glides the target on nor follows it.
  target->transform().SetPosition({1, 0, 0});
  RunFrames(5);
  EXPECT_EQ(rigAt(), kStart);
  EXPECT_EQ(targetAt(), (Vector3{1, 0, 0}));
  EXPECT_EQ(forced, 0);

  rig->isLock = false;
  RunFrames(1);
  EXPECT_EQ(targetAt(), (Vector3{4, 0, 0}));
  // Only the distance is checked, because the sway is on and moves the body off its plain offset.
  EXPECT_NEAR(Distance(rigAt(), targetAt()), Length(kStart), 1e-3F);
  EXPECT_EQ(forced, 1) << "both requests are told in one call";

  // Only looking, the glide still runs, but the body stays.
  rig->isOnlyLook = true;
  rig->PointToPos({4, 0, 8});
  const Vector3 body = rigAt();
  RunFrames(10);
  EXPECT_EQ(rigAt(), body);
  EXPECT_GT(targetAt().z, 0);
}

TEST_F(CameraControlerTest, DestroyingTheRigDropsWhatItHolds) {
  const auto held = std::make_shared<int>();
  rig->onCameraEvent = [held](const std::string&) {};
  rig->lookAtDir = tower->transform();
  // Keeps the component's memory alive after the destruction, so that its fields can still be
  // read.
  const Ref<CameraControler> kept(rig.get());
  rig->DestroyNow();
  // The target itself still exists, so an empty handle here means that the rig let go of it.
  EXPECT_FALSE(kept->lookAtTarget);
  EXPECT_FALSE(kept->lookAtDir);
  EXPECT_FALSE(kept->onForceUpdate);
  // The callback held the other copy. Since the component is still kept, the count falls to 1 only
  // if the callback was cleared.
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(CameraControlerTest, ScriptsDriveTheRig) {
  Script script;
  script.Set("rig", rig);
  script.Set("tower", tower->transform());
  // The callback can be set but not read. GetCurLookAtPosition gives the target's point, not the
  // tower being gazed at. told and events are globals, so the second script below can still see
  // them.
  script.Run(R"(
    expect(CameraControler.OUT_POINT, Host.Vector3(-1000, -1000, -1000))
    expect(rig.moveSmooth, 3) expect(rig.zoom, 0) expect(rig.isAutoRotation, true)
    expect(rig.autoRotationScale, 1) expect(rig.cameraRotation, Host.Vector3(0, 0, 0))
    told, events = 0, {}
    rig.onForceUpdate = function() told = told + 1 end
    rig.onCameraEvent = function(name) events[#events + 1] = name end
    fails("onForceUpdate", function() return rig.onForceUpdate end)
    rig.lookAtDir = tower
    rig:PointToPos(Host.Vector3(3, 9, 4))
    rig:ForceUpdatePosition()
    frames(1)
    expect(told, 1)
    expect(rig:GetCurLookAtPosition(), Host.Vector3(3, 9, 4))
  )");
  // A clip event of the rig's own animation arrives by name.
  EXPECT_TRUE(rig->ReceiveMessage("OnCameraAnimEvent", "shake"));
  script.Run("expect(events[1], 'shake')");
}

}  // namespace
}  // namespace motte::test
