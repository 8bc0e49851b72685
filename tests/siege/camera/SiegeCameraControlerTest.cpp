#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "siege/camera/SiegeCameraControler.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

constexpr double kThirtieth = 1.0 / 30;

/// A rig 10 up and 10 behind a target at the origin, with its neck, and a gate to look at.
class SiegeCameraControlerTest : public Test {
 protected:
  SiegeCameraControlerTest() {
    target->transform().SetPosition({0, 0, 0});
    const Handle<SceneObject> object = SceneObject::Create("Rig");
    object->SetActive(false);
    object->transform().SetPosition({0, 10, -10});
    neck = SceneObject::Create("CameraNeck", object->transform())->transform();
    rig = object->AddComponent<SiegeCameraControler>();
    rig->lookAtTarget = target->transform();
    object->SetActive(true);
    gate->transform().SetPosition({20, 0, 10});
  }

  Vector3 rigAt() const { return rig->transform().position(); }
  /// How far the neck's forward is from facing the gate, in degrees.
  float angleToGate() const {
    const Vector3 wanted = Normalized(gate->transform().position() - neck->position());
    return std::acos(std::clamp(Dot(neck->forward(), wanted), -1.0F, 1.0F)) / kRadiansPerDegree;
  }

  Handle<SceneObject> target = SceneObject::Create("Target");
  Handle<SceneObject> gate = SceneObject::Create("Gate");
  Handle<Transform> neck;
  Handle<SiegeCameraControler> rig;
};

TEST_F(SiegeCameraControlerTest, TheRigLooksAtItsTargetAndFollowsIt) {
  EXPECT_THAT(rig->transform().forward(), IsNear(Normalized(Vector3{0, -10, 10})));
  const Quaternion body = rig->transform().rotation();
  target->transform().SetPosition({4, 0, 0});
  RunFrames(1, kThirtieth);
  // A tenth of the way (3 a second over a thirtieth), on unscaled time.
  EXPECT_THAT(rigAt(), IsNear(Vector3{0.4F, 10, -10}));
  Clock::SetTimeScale(0.1F);
  RunFrames(120, kThirtieth);
  EXPECT_THAT(rigAt(), IsNear(Vector3{4, 10, -10}));
  EXPECT_EQ(rig->transform().rotation(), body) << "the body turns only when it is made";

  // Zoomed out, it eases to twice the offset.
  rig->zoom = 2;
  RunFrames(450, kThirtieth);
  EXPECT_THAT(rigAt(), IsNear(Vector3{4, 20, -20}));
}

TEST_F(SiegeCameraControlerTest, AGlideEasesTheTargetAndSnapsNearItsEnd) {
  target->transform().SetPosition({0, 2, 0});
  rig->PointToPos({10, 7, 0});
  RunFrames(1, kThirtieth);
  EXPECT_THAT(target->transform().position(), IsNear(Vector3{10 * 0.005F, 2, 0}));
  int frames = 1;
  while (target->transform().position() != Vector3{10, 2, 0} && frames < 5000) {
    const float before = target->transform().position().x;
    RunFrames(1, kThirtieth);
    ++frames;
    const float after = target->transform().position().x;
    if (after != 10) {
      EXPECT_GT(10 - after, 0.2F - 1e-4F);
    }
    EXPECT_GT(after, before);
  }
  EXPECT_EQ(target->transform().position(), (Vector3{10, 2, 0}));
  // Snapping within 0.2 of 10 at 0.5 % a frame takes about 780 frames.
  EXPECT_NEAR(frames, 780, 5);
  RunFrames(3, kThirtieth);
  EXPECT_EQ(target->transform().position(), (Vector3{10, 2, 0}));

  // Cleared, a glide goes nowhere; forced, it ends at once and the rig stands where it belongs.
  rig->PointToPos({0, 0, 0});
  rig->ClearMove();
  RunFrames(1, kThirtieth);
  EXPECT_EQ(target->transform().position(), (Vector3{10, 2, 0}));
  rig->PointToPos({-5, 0, 5});
  rig->zoom = 2;
  rig->ForceUpdatePosition();
  EXPECT_EQ(target->transform().position(), (Vector3{-5, 2, 5}));
  EXPECT_EQ(rig->GetCurLookAtPosition(), (Vector3{-5, 2, 5}));
  EXPECT_THAT(rigAt(), IsNear(Vector3{-5, 22, -15}));
  // The eased zoom was left at 1, so the next frame eases from the offset at zoom 1.
  RunFrames(1, kThirtieth);
  EXPECT_LT(rigAt().y, 22);
}

TEST_F(SiegeCameraControlerTest, TheNeckTurnsFasterAndFasterTowardsItsGaze) {
  rig->SetLookAtDir(gate->transform(), true);
  float previous = angleToGate();
  std::vector<float> turns;
  for (int frame = 0; frame < 4; ++frame) {
    RunFrames(1, kThirtieth);
    turns.push_back(previous - angleToGate());
    previous = angleToGate();
  }
  EXPECT_THAT(rig->dirSmooth, FloatNear(1.8F, 1e-5F));
  EXPECT_GT(turns[0], 0);
  EXPECT_GT(turns[1], turns[0] * 0.9F) << "the rate grows while the way left shrinks";
  // At the default placement the neck stays at the rig's origin.
  EXPECT_THAT(neck->localPosition(), IsNear(Vector3{}));

  // The same gaze keeps the grown rate, a new one with reset starts again.
  rig->SetLookAtDir(gate->transform(), true);
  EXPECT_THAT(rig->dirSmooth, FloatNear(1.8F, 1e-5F));
  rig->SetLookAtDir(target->transform(), 3.0F, 0.5F);
  EXPECT_EQ(rig->dirSmooth, 3);
  EXPECT_EQ(rig->dirAddSpeed, 0.5F);
  rig->SetLookAtDir(gate->transform(), true);
  EXPECT_EQ(rig->dirSmooth, 1);
  EXPECT_EQ(rig->dirAddSpeed, 0.2F);
  RunFrames(200, kThirtieth);
  EXPECT_LT(angleToGate(), 0.1F);

  // Closer placements move the neck towards the gaze object: at 0, onto it.
  rig->dirZoom = 0;
  rig->ForceUpdateLookAtDir();
  EXPECT_THAT(neck->position(), IsNear(gate->transform().position()));
  rig->dirZoom = 1;
  rig->ForceUpdateLookAtDir();
  const Vector3 gateInRig = rig->transform().InverseTransformPoint(gate->transform().position());
  EXPECT_THAT(neck->localPosition(), IsNear(gateInRig * -4));
  EXPECT_LT(angleToGate(), 0.1F);
}

TEST_F(SiegeCameraControlerTest, WithoutAGazeTheNeckGoesHome) {
  rig->SetLookAtDir(gate->transform(), true);
  rig->dirZoom = 0.5F;
  rig->ForceUpdateLookAtDir();
  ASSERT_GT(Length(neck->localPosition()), 1);
  // A gaze object that is destroyed counts as none.
  gate->Destroy();
  RunFrames(600, kThirtieth);
  EXPECT_THAT(neck->localPosition(), IsNear(Vector3{}));
  EXPECT_THAT((neck->localRotation() * Vector3{0, 0, 1}), IsNear((Vector3{0, 0, 1})));

  neck->SetLocalPosition({1, 1, 1});
  neck->SetLocalEulerAngles({0, 90, 0});
  rig->ForceUpdateLookAtDir();
  EXPECT_EQ(neck->localPosition(), Vector3{});
  EXPECT_EQ(neck->localRotation(), Quaternion{});
}

TEST_F(SiegeCameraControlerTest, OnlyLookingTurnsTheNeckAndLockingStopsAll) {
  rig->SetLookAtDir(gate->transform(), true);
  rig->dirZoom = 0.5F;
  rig->isOnlyLook = true;
  target->transform().SetPosition({5, 0, 0});
  const Vector3 body = rigAt();
  const float angle = angleToGate();
  RunFrames(10, kThirtieth);
  EXPECT_EQ(rigAt(), body);
  EXPECT_EQ(neck->localPosition(), Vector3{});
  EXPECT_LT(angleToGate(), angle);

  rig->isOnlyLook = false;
  rig->isLock = true;
  rig->PointToPos({0, 0, 30});
  const Quaternion turned = neck->rotation();
  const float grown = rig->dirSmooth;
  RunFrames(10, kThirtieth);
  EXPECT_EQ(rigAt(), body);
  EXPECT_EQ(target->transform().position(), (Vector3{5, 0, 0}));
  EXPECT_EQ(neck->rotation(), turned);
  EXPECT_EQ(rig->dirSmooth, grown);

  // Unlocked, everything goes on from where it stood.
  rig->isLock = false;
  RunFrames(1, kThirtieth);
  EXPECT_GT(target->transform().position().z, 0);
  EXPECT_NE(rigAt(), body);
  EXPECT_GT(Length(neck->localPosition()), 0);
}

TEST_F(SiegeCameraControlerTest, ARigOnItsTargetKeepsItsRotation) {
  const Handle<SceneObject> object = SceneObject::Create("Rig");
  object->SetActive(false);
  object->transform().SetPosition({3, 0, 0});
  object->transform().SetEulerAngles({0, 90, 0});
  const auto still = object->AddComponent<SiegeCameraControler>();
  still->lookAtTarget = object->transform();
  object->SetActive(true);
  EXPECT_THAT(object->transform().forward(), IsNear(Vector3{1, 0, 0}));
  // Without a neck, the rig still follows.
  still->lookAtTarget = target->transform();
  still->SetLookAtDir(gate->transform(), true);
  RunFrames(200, kThirtieth);
  EXPECT_THAT(object->transform().position(), IsNear(Vector3{}));
}

TEST_F(SiegeCameraControlerTest, DestroyingTheRigEndsItsEventCallback) {
  const auto held = std::make_shared<int>();
  int heard = 0;
  rig->onCameraEvent = [held, &heard](const std::string&) { ++heard; };
  rig->OnCameraAnimEvent("shake");
  EXPECT_EQ(heard, 1);
  // Even while something still holds the rig, what its callback holds goes with it.
  const Ref<SiegeCameraControler> kept(rig.get());
  rig->DestroyNow();
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_FALSE(kept->onCameraEvent);
  kept->OnCameraAnimEvent("shake");
  EXPECT_EQ(heard, 1);
}

TEST_F(SiegeCameraControlerTest, ScriptsDriveTheRig) {
  Script script;
  script.Set("rig", rig);
  script.Set("gate", gate->transform());
  script.Run(R"(
    expect(SiegeCameraControler.OUT_POINT, Host.Vector3(-1000, -1000, -1000))
    expect(rig.moveSmooth, 3) expect(rig.zoom, 1) expect(rig.isLock, false)
    expect(math.abs(rig.lookAtTargetMoveSmooth - 0.15) < 1e-6, true)
    events = {}
    rig.onCameraEvent = function(name) events[#events + 1] = name end
    rig:OnCameraAnimEvent("shake")
    expect(events[1], "shake")
    rig:SetLookAtDir(gate, 2, 0.1)
    expect(rig.dirSmooth, 2)
    rig:SetLookAtDir(nil, true)
    rig:PointToPos(Host.Vector3(3, 9, 4))
    rig:ForceUpdatePosition()
    expect(rig:GetCurLookAtPosition(), Host.Vector3(3, 0, 4))
  )");
  // A clip event of the rig's own animation arrives by name.
  EXPECT_TRUE(rig->ReceiveMessage("OnCameraAnimEvent", "end"));
  script.Run("expect(events[2], 'end')");
}

}  // namespace
}  // namespace motte::test
