#include "host/anim/LookAtController.h"
#include "host/anim/SpringBone.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "support/Frames.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// Degrees between two directions.
float DegreesBetween(Vector3 a, Vector3 b) {
  return std::acos(std::clamp(Dot(Normalized(a), Normalized(b)), -1.0F, 1.0F)) / kRadiansPerDegree;
}

TEST(LookAtControllerTest, TurnsTowardsItsTargetWithinItsLimitOnTopOfTheGivenPose) {
  const Handle<SceneObject> body = SceneObject::Create("Body");
  const Handle<SceneObject> head = SceneObject::Create("Head", body->transform());
  head->transform().SetLocalPosition({0, 1, 0});
  const Handle<SceneObject> target = SceneObject::Create("Target");
  target->transform().SetPosition({5, 1, 0});  // straight to the right of the head, which faces +z
  const Handle<LookAtController> look = head->AddComponent<LookAtController>();
  look->target = target->transform();

  struct Case {
    float weight, maxAngle, degreesFromForward;
  };
  for (const Case& test : std::initializer_list<Case>{{1, 90, 90}, {1, 30, 30}, {0.5F, 90, 45}, {0, 90, 0}}) {
    SCOPED_TRACE(testing::Message() << "weight " << test.weight << ", limit " << test.maxAngle);
    look->weight = test.weight;
    look->maxAngle = test.maxAngle;
    RunFrames(3);  // the turn is taken from the given pose each frame, so it does not build up
    EXPECT_NEAR(DegreesBetween(head->transform().forward(), {0, 0, 1}), test.degreesFromForward, 0.1F);
    EXPECT_NEAR(DegreesBetween(head->transform().forward(), {1, 0, 0}), 90 - test.degreesFromForward, 0.1F);
  }

  // A pose given by someone else (an animation, a script) is the one turned from.
  look->weight = 1;
  look->maxAngle = 30;
  head->transform().SetLocalEulerAngles({0, 45, 0});
  RunFrames(2);
  EXPECT_NEAR(DegreesBetween(head->transform().forward(), {0, 0, 1}), 75, 0.1F);
  head->transform().SetLocalEulerAngles({0, 90, 0});
  RunFrames();
  EXPECT_NEAR(DegreesBetween(head->transform().forward(), {1, 0, 0}), 0, 0.1F);

  // When the controller stops, the given pose comes back.
  head->transform().SetLocalEulerAngles({0, 45, 0});
  RunFrames();
  look->SetEnabled(false);
  EXPECT_NEAR(head->transform().localEulerAngles().y, 45, 0.01F);
}

TEST(SpringBoneTest, LagsBehindWhenCarriedAndSpringsBack) {
  const Handle<SceneObject> body = SceneObject::Create("Body");
  const Handle<SceneObject> tail = SceneObject::Create("Tail", body->transform());
  const Handle<SpringBone> spring = tail->AddComponent<SpringBone>();
  spring->length = 0.5F;
  RunFrames();
  EXPECT_NEAR(DegreesBetween(tail->transform().up(), {0, 1, 0}), 0, 0.01F);
  EXPECT_NEAR(Length(spring->tipPosition() - Vector3{0, 0.5F, 0}), 0, 1e-4F);

  // Carried to the right, the tip trails to the left.
  for (int frame = 1; frame <= 8; ++frame) {
    body->transform().SetPosition({0.1F * static_cast<float>(frame), 0, 0});
    RunFrames();
    EXPECT_LT(tail->transform().up().x, -0.01F) << "frame " << frame;
    EXPECT_NEAR(Length(spring->tipPosition() - tail->transform().position()), 0.5F, 1e-4F);
  }
  float largest = 0;
  for (int frame = 0; frame < 96; ++frame) {
    RunFrames();
    largest = std::max(largest, DegreesBetween(tail->transform().up(), {0, 1, 0}));
  }
  EXPECT_GT(largest, 1);
  EXPECT_LT(DegreesBetween(tail->transform().up(), {0, 1, 0}), 0.5F);

  // Gravity across a stiff spring bends it where the two balance: tan(bend) = 9.8 / (stiffness * length).
  spring->stiffness = 200;
  spring->gravity = {0, 0, -9.8F};
  RunFrames(160);
  EXPECT_NEAR(DegreesBetween(tail->transform().up(), {0, 1, 0}), std::atan(9.8F / 100) / kRadiansPerDegree, 0.5F);
  spring->SetEnabled(false);
  EXPECT_NEAR(DegreesBetween(tail->transform().up(), {0, 1, 0}), 0, 0.01F);
}

}  // namespace
}  // namespace motte::test
