/*
 * Drives a four-bone figure through being animated, ragdolled, hit and blended back, checking bone
 * poses, body modes and object lifetimes. The fixture rebuilds the floor and figure for each test
 * and registers each bone with the manager, so one index serves the bone table, the transforms and
 * the manager's parts. Tests then change the state through the manager, advance time in fixed
 * steps and compare the bones with poses recorded earlier. Those recordings have to be taken
 * before the state change, since afterwards the bones have moved.
 */
#include "host/anim/Animation.h"
#include "host/anim/AnimationClip.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody.h"
#include "host/ragdoll/BodyPartCollider.h"
#include "host/ragdoll/RagdollManager.h"
#include "host/render/Material.h"
#include "host/render/MeshHolder.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "support/Pixels.h"
#include "support/Solids.h"

namespace motte::test {
namespace {

// A power of two, so float holds it exactly and sums of steps gather no rounding error; 32 steps
// are one second.
constexpr float kStep = 1.0F / 32;

/// Degrees between two rotations.
float Angle(Quaternion a, Quaternion b) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  const float dot = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  // Rounding can push the dot product of equal rotations just above 1, where acos gives NaN. The
  // next float below 1 already yields about 0.04 degrees, so a limit of 0.01 passes when the
  // product rounds to 1 or more.
  return 2 * std::acos(std::min(dot, 1.0F)) / kRadiansPerDegree;
}

/// A figure standing on a floor: hips, spine and head upwards, and a leg hanging from the hips to near the floor.
class RagdollManagerTest : public Test {
 protected:
  // The values index kBones, the bones vector and the manager's parts alike, so the order must
  // match kBones.
  enum Part { kHips, kSpine, kHead, kLeg };
  struct Bone {
    const char* name;
    int parent;
    Vector3 position;
    float degrees, length, radius, mass;
    Color color;
  };
  // Positions are relative to the parent, and a parent must stand before its children. In world
  // space the hips are at y = 1, the spine at 1.3 and the head at 1.65; the leg, turned 180
  // degrees, reaches from 1 down to 0.15.
  static constexpr Bone kBones[] = {
      {"Hips", -1, {0, 1, 0}, 0, 0.3F, 0.12F, 3, kRed},
      {"Spine", kHips, {0, 0.3F, 0}, 0, 0.35F, 0.1F, 2, kGreen},
      {"Head", kSpine, {0, 0.35F, 0}, 0, 0.2F, 0.1F, 1, kBlue},
      {"Leg", kHips, {0.1F, 0, 0}, 180, 0.85F, 0.07F, 2, kMagenta},
  };

  void SetUp() override {
    // Matches the frame time that Steps passes, so frames and physics advance at the same rate.
    Clock::SetFixedDeltaTime(kStep);
    const Handle<SceneObject> floor = SceneObject::Create("Floor");
    // The box is 1 high and centred at -0.5, which puts the floor's surface at y = 0.
    floor->transform().SetPosition({0, -0.5F, 0});
    floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    Draw(*floor, BoxMesh({-10, -0.5F, -10}, {10, 0.5F, 10}), {0.5F, 0.5F, 0.5F, 1});

    // One test calls SetUp a second time, and leftover bones would shift every index.
    bones.clear();
    figure = SceneObject::Create("Figure");
    manager = figure->AddComponent<RagdollManager>();
    for (const Bone& bone : kBones) {
      const Handle<Transform> above = bone.parent < 0 ? Handle<Transform>(figure->transform()) : bones[bone.parent];
      const Handle<SceneObject> object = SceneObject::Create(bone.name, above);
      object->transform().SetLocalPosition(bone.position);
      object->transform().SetLocalRotation(Quaternion::AngleAxis(bone.degrees, {0, 0, 1}));
      // The box starts at the bone's origin and extends along its own +y, with the radius and
      // length given to the body part.
      Draw(*object, BoxMesh({-bone.radius, 0, -bone.radius}, {bone.radius, bone.length, bone.radius}), bone.color);
      bones.push_back(object->transform());
      EXPECT_EQ(manager->AddBodyPart(object->transform(), bone.radius, bone.length, bone.mass),
                static_cast<int>(bones.size()) - 1);
    }
  }

  static void Draw(SceneObject& object, Ref<Mesh> mesh, Color color) {
    object.AddComponent<MeshHolder>()->SetMesh(std::move(mesh));
    const auto material = Material::Create("Unlit/Color");
    material->SetMainColor(color);
    object.AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  }

  static void Steps(int count) { RunFrames(count, kStep); }

  struct Pose {
    Vector3 position;
    Quaternion rotation;
    bool operator==(const Pose&) const = default;
  };
  // Relative to the parent, so a bone counts as unchanged even when a bone above it has moved it
  // through the world.
  std::vector<Pose> LocalPoses() const {
    std::vector<Pose> poses;
    for (const Handle<Transform>& bone : bones) poses.push_back({bone->localPosition(), bone->localRotation()});
    return poses;
  }
  std::vector<Vector3> Positions() const {
    std::vector<Vector3> positions;
    for (const Handle<Transform>& bone : bones) positions.push_back(bone->position());
    return positions;
  }
  bool AllKinematic(bool kinematic) const {
    return std::ranges::all_of(bones, [&](const Handle<Transform>& bone) {
      return bone->GetComponent<Rigidbody>()->isKinematic() == kinematic;
    });
  }

  Handle<SceneObject> figure;
  Handle<RagdollManager> manager;
  std::vector<Handle<Transform>> bones;
};

TEST_F(RagdollManagerTest, PartsKnowTheirManagerAndRefuseWhatIsNoBoneOfIt) {
  EXPECT_EQ(manager->partCount(), 4);
  const std::vector<int> parents = {-1, kHips, kSpine, kHips};
  for (int part = 0; part < 4; ++part) {
    const Handle<BodyPartCollider> marker = bones[part]->GetComponent<BodyPartCollider>();
    EXPECT_EQ(marker->index, part);
    EXPECT_EQ(marker->manager, manager);
    EXPECT_EQ(manager->GetParentPart(part), parents[part]);
  }
  EXPECT_FALSE(manager->GetBone(7));
  EXPECT_THAT([&] { manager->AddBodyPart(bones[kHead], 0.1F, 0.2F, 1); }, FailsWith("already"));
  const Handle<SceneObject> stranger = SceneObject::Create("Stranger");
  EXPECT_THAT([&] { manager->AddBodyPart(stranger->transform(), 0.1F, 0.2F, 1); }, FailsWith("bone under it"));
  EXPECT_THAT([&] { manager->AddBodyPart(figure->transform(), 0, 0.2F, 1); }, FailsWith("above 0"));
}

TEST_F(RagdollManagerTest, TheBonesStayWhileAnimatedAndFallOntoTheFloorAsARagdoll) {
  const Handle<Camera> camera = MakePixelCamera(128, 96);
  camera->orthographicSize = 1.2F;
  camera->transform().SetPosition({0, 0.9F, -5});

  const std::vector<Vector3> standing = Positions();
  Steps(16);
  EXPECT_EQ(Positions(), standing);
  DrawFrame();
  EXPECT_TRUE(AllKinematic(true));

  // Where each joint sits in its parent, which the ragdoll must keep.
  std::vector<Vector3> joints;
  // Recorded while still standing; the spine, for example, sits at (0, 0.3, 0) in the hips. The
  // hips have no parent part and get a filler that the later check skips.
  for (int part = 0; part < 4; ++part) {
    const int parent = manager->GetParentPart(part);
    joints.push_back(parent < 0 ? Vector3{} : bones[parent]->InverseTransformPoint(bones[part]->position()));
  }
  manager->StartRagdoll({kHead}, {4, 0, 0}, {});
  EXPECT_TRUE(manager->isRagdolled());
  EXPECT_TRUE(AllKinematic(false));
  // Three seconds, for the figure to topple and settle.
  Steps(96);

  const std::vector<Vector3> fallen = Positions();
  for (int part = 0; part < 4; ++part) {
    SCOPED_TRACE(kBones[part].name);
    // Lying on the floor, not through it.
    EXPECT_GT(fallen[part].y, 0.0F);
    // The hips and leg start at y = 1, so a figure still upright fails here.
    EXPECT_LT(fallen[part].y, 0.5F);
    const int parent = manager->GetParentPart(part);
    if (parent >= 0) {
      // Carries the recorded joint through the parent's present transform; the joint may drift by
      // at most 0.05 units.
      EXPECT_LT(Distance(bones[parent]->TransformPoint(joints[part]), fallen[part]), 0.05F);
    }
  }
  // Over towards the push.
  EXPECT_GT(fallen[kHead].x, 0.5F);
  DrawFrame();
}

TEST_F(RagdollManagerTest, AHitReactionBendsTheChainAboveThePartAndReturnsToThePose) {
  const std::vector<Pose> pose = LocalPoses();
  manager->StartHitReaction({kHead}, {3, 0, 0});
  EXPECT_TRUE(manager->isReacting());
  // A ragdoll within the hit interval is ignored.
  manager->StartRagdoll({kHead}, {3, 0, 0}, {});
  EXPECT_FALSE(manager->isRagdolled());
  Steps(4);
  const std::vector<Pose> bent = LocalPoses();
  EXPECT_NE(bent[kHead], pose[kHead]);
  EXPECT_NE(bent[kSpine], pose[kSpine]);
  // The first part carries the rest and stays; the leg is not in the chain.
  EXPECT_EQ(bent[kHips], pose[kHips]);
  EXPECT_EQ(bent[kLeg], pose[kLeg]);
  // Away from the hit: the head goes towards +x.
  EXPECT_GT(bones[kHead]->position().x, 0.01F);
  EXPECT_TRUE(AllKinematic(true));

  // The cast drops a partial step, and the two extra steps make up for it with one to spare.
  Steps(static_cast<int>((manager->hitReactionTime + manager->blendTime) / kStep) + 2);
  EXPECT_FALSE(manager->isReacting());
  EXPECT_EQ(LocalPoses(), pose);
}

TEST_F(RagdollManagerTest, BlendingBackReturnsTheBonesToTheirPoseAndTheBodiesToKinematic) {
  const std::vector<Pose> pose = LocalPoses();
  manager->StartRagdoll({kSpine}, {2, 0, 1}, {0, 1, 0});
  Steps(40);
  EXPECT_NE(LocalPoses(), pose);
  manager->BlendToAnimation();
  EXPECT_EQ(manager->state(), RagdollManager::State::BlendToAnimation);
  // The bodies turn kinematic as soon as the blend starts, not when it ends.
  EXPECT_TRUE(AllKinematic(true));
  Steps(3);
  // On the way: neither fallen nor back.
  EXPECT_NE(LocalPoses(), pose);
  Steps(static_cast<int>(manager->blendTime / kStep) + 1);
  EXPECT_EQ(manager->state(), RagdollManager::State::Animated);
  EXPECT_EQ(LocalPoses(), pose);
  // Kinematic again, the bones stay where the pose puts them.
  const std::vector<Vector3> standing = Positions();
  Steps(8);
  EXPECT_EQ(Positions(), standing);
}

TEST_F(RagdollManagerTest, TheAnimationPausesWhileRagdolledAndTheBonesBlendBackToIt) {
  // The clip holds the spine bent by 20 degrees.
  const Quaternion bent = Quaternion::AngleAxis(20, {0, 0, 1});
  auto clip = New<AnimationClip>();
  clip->name = "Lean";
  clip->wrapMode = WrapMode::Loop;
  // Both keys, at 0 and 1, hold the same quaternion, so the looping clip gives the same bend at
  // whatever time it is sampled.
  clip->AddCurve({{"Hips/Spine", CurveBinding::Kind::Rotation, "", ""},
                  Interpolation::Linear,
                  {0, 1},
                  {bent.x, bent.y, bent.z, bent.w, bent.x, bent.y, bent.z, bent.w}});
  const Handle<Animation> animation = figure->AddComponent<Animation>();
  animation->AddClip(clip, "Lean");
  ASSERT_TRUE(animation->Play("Lean"));
  Steps(2);
  const std::vector<Pose> animated = LocalPoses();
  EXPECT_LT(Angle(animated[kSpine].rotation, bent), 0.01F);

  manager->StartRagdoll({kHead}, {4, 0, 0}, {});
  // Starting the ragdoll disables the animation, which would otherwise compete with physics for
  // the spine.
  EXPECT_FALSE(animation->enabled());
  Steps(40);
  EXPECT_GT(Angle(bones[kSpine]->localRotation(), bent), 1.0F);
  manager->BlendToAnimation();
  // Enabled from the start of the blend, so the clip is running again while the bones return to
  // it.
  EXPECT_TRUE(animation->enabled());
  Steps(static_cast<int>(manager->blendTime / kStep) + 2);
  EXPECT_EQ(manager->state(), RagdollManager::State::Animated);
  const std::vector<Pose> back = LocalPoses();
  for (int part = 0; part < 4; ++part) {
    SCOPED_TRACE(kBones[part].name);
    EXPECT_LT(Angle(back[part].rotation, animated[part].rotation), 0.01F);
    EXPECT_LT(Distance(back[part].position, animated[part].position), 1e-4F);
  }

  // Ended while the animation is paused: both go with the figure.
  manager->StartRagdoll({kHead}, {4, 0, 0}, {});
  Steps(2);
  figure->Destroy();
  Steps(2);
  EXPECT_FALSE(animation);
  EXPECT_FALSE(manager);
}

TEST_F(RagdollManagerTest, ARagdollEndsWithItsObject) {
  // Counts the floor's physics object, which remains once the figure's parts are gone.
  const int floorOnly = 1;
  manager->StartRagdoll({kHead}, {4, 0, 0}, {});
  Steps(8);
  // The manager alone: its parts go, and the bones stay.
  manager->Destroy();
  Steps(2);
  EXPECT_EQ(PhysicsWorld::instance().objectCount(), floorOnly);
  for (const Handle<Transform>& bone : bones) {
    EXPECT_TRUE(bone);
    EXPECT_FALSE(bone->GetComponent<BodyPartCollider>());
  }

  // A second figure, destroyed as a ragdoll with its object.
  SetUp();
  manager->StartRagdoll({kHead}, {4, 0, 0}, {});
  Steps(8);
  figure->Destroy();
  Steps(4);
  EXPECT_FALSE(manager);
  // SetUp added a second floor beside the first, and neither figure leaves a body behind: 1 + 1 =
  // 2.
  EXPECT_EQ(PhysicsWorld::instance().objectCount(), floorOnly + 1);
}

}  // namespace
}  // namespace motte::test
