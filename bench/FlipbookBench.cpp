/*
 * Compares 500 animated soldiers shown through baked meshes with 500 plain renderers of the same
 * frames, and counts the uploads the baked ones cause once warm. MakeCrowds builds both crowds at
 * its first call and keeps them for the whole run. Show switches one crowd on and the other off
 * and runs warm-up frames, after which the timed loop or the upload count calls Frame. The
 * skeleton helpers at the top serve both the clip and the scene objects, so paths, offsets and
 * parents must stay in agreement.
 */
#include <cmath>

#include "Ratio.h"
#include "SwingClip.h"
#include "app/threading/ThreadMonoBehavior.h"
#include "host/anim/Animation.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/render/Drawing.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Screen.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "host/scene/Transform.h"
#include "siege/flipbook/DynamicBakeMesh.h"

namespace motte::bench {
namespace {

constexpr int kColumns = 25, kRows = 20, kSoldiers = kColumns * kRows, kJoints = 12, kKeys = 9;
constexpr float kStep = 1.0F / 30, kLength = 1;

/// A spine of 4 joints and four limbs of 2.
constexpr int ParentOf(int joint) {
  // Joints 0 to 3 form the spine. From 4 on, an even joint hangs from joint 3 and an odd one from
  // the joint before it, as 6 does from 3 and 7 from 6. A parent's index is below its child's,
  // which the loops that walk up or build the tree rely on.
  return joint == 0 ? -1 : joint < 4 ? joint - 1 : (joint - 4) % 2 == 0 ? 3 : joint - 1;
}

std::string PathOf(int joint) {
  std::string path;
  // Walks from the joint up to the root and puts the parent's name in front at each step: joint 5
  // gives "J0/J1/J2/J3/J4/J5". The names must match those of the bone objects made in MakeCrowds.
  for (int at = joint; at >= 0; at = ParentOf(at)) {
    const std::string name = "J" + std::to_string(at);
    path = path.empty() ? name : name + "/" + path;
  }
  return path;
}

Vector3 OffsetOf(int joint) { return {joint >= 4 ? 0.1F : 0, 0.12F, 0}; }

Vector3 RestOf(int joint) {
  Vector3 at{};
  // Joint 5 sums six offsets, of which its own and that of joint 4 have an x part, so it rests at
  // (0.2, 0.72, 0).
  for (int j = joint; j >= 0; j = ParentOf(j)) at += OffsetOf(j);
  return at;
}

/// Every joint swings about x with a phase of its own.
Ref<AnimationClip> Clip() { return SwingClip("stand", kJoints, kKeys, kLength, PathOf); }

/// A box a joint, each held by its joint alone.
Ref<Mesh> Body() {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<BoneWeight> weights;
  std::vector<Matrix4> bindposes;
  // Twelve triangles, two a side, over the corner numbers 0 to 7 whose bits the loop below turns
  // into x, y and z.
  constexpr int kFaces[] = {0, 1, 2, 2, 1, 3, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                            2, 3, 6, 6, 3, 7, 0, 2, 4, 4, 2, 6, 1, 5, 3, 3, 5, 7};
  for (int joint = 0; joint < kJoints; ++joint) {
    const Vector3 at = RestOf(joint);
    const auto first = static_cast<int>(vertices.size());
    for (int corner = 0; corner < 8; ++corner) {
      // Bit 0 picks the x side, bit 1 the upper end and bit 2 the z side: corner 5 lies at x
      // +0.04, y 0, z +0.04 from the joint.
      vertices.push_back(at + Vector3{corner & 1 ? 0.04F : -0.04F, corner & 2 ? 0.1F : 0, corner & 4 ? 0.04F : -0.04F});
      BoneWeight weight;
      weight.boneIndex[0] = joint;
      weight.weight[0] = 1;
      weights.push_back(weight);
    }
    for (const int face : kFaces) triangles.push_back(first + face);
    // The joints are placed without a rotation of their own, so moving back by the rest position
    // is enough to take a vertex into its joint's space.
    bindposes.push_back(Matrix4::Compose(-at, {}, {1, 1, 1}));
  }
  auto mesh = New<Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->SetBoneWeights(std::move(weights));
  mesh->SetBindposes(std::move(bindposes));
  return mesh;
}

struct Crowds {
  Handle<SceneObject> flipbooks, statics;
};

/// 500 soldiers on flip-books, started at staggered times, and 500 plain renderers, each showing one of the same baked
/// frames. Only one of the two is active at a time.
Crowds& MakeCrowds() {
  static Crowds crowds = [] {
    Screen::SetDisplaySize(kColumns * 16, kRows * 16);
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the grid's height, 10 units, fills the 320 pixels vertically, so a soldier's cell is 16
    // pixels wide and high.
    camera->orthographicSize = kRows / 2.0F;
    camera->transform().SetPosition({kColumns / 2.0F, kRows / 2.0F, -10});

    const Ref<AnimationClip> clip = Clip();
    const Ref<Mesh> body = Body();
    const auto material = Material::Create("Unlit/Color");
    Crowds made{SceneObject::Create("Flipbooks"), SceneObject::Create("Statics")};
    const auto place = [](SceneObject& soldier, int i) {
      soldier.transform().SetPosition({static_cast<float>(i % kColumns), static_cast<float>(i / kColumns), 0});
    };
    for (int i = 0; i < kSoldiers; ++i) {
      const Handle<SceneObject> soldier = SceneObject::Create("Soldier", made.flipbooks->transform());
      place(*soldier, i);
      soldier->SetActive(false);
      std::vector<Transform*> joints;
      for (int joint = 0; joint < kJoints; ++joint) {
        // The parent is already in the list because its index is lower than the joint's.
        Transform& parent = joint == 0 ? soldier->transform() : *joints[static_cast<size_t>(ParentOf(joint))];
        Transform& bone = SceneObject::Create("J" + std::to_string(joint), parent)->transform();
        bone.SetLocalPosition(OffsetOf(joint));
        joints.push_back(&bone);
      }
      const auto skin = SceneObject::Create("Body", soldier->transform())->AddComponent<SkinnedMeshRenderer>();
      skin->sharedMesh = body;
      for (Transform* joint : joints) skin->bones.emplace_back(joint);
      skin->SetSharedMaterial(material);
      const auto animation = soldier->AddComponent<Animation>();
      animation->playAutomatically = false;
      animation->AddClip(clip, "stand");
      const auto player = soldier->AddComponent<DynamicBakeMesh>();
      player->curAnimationName = "soldier";
      soldier->SetActive(true);
      // Moves the player on by up to 30 baked frames, so that neighbours show different ones.
      // Soldier 40 starts 9 frames in.
      player->ThreadUpdate(static_cast<float>(i % 31) * player->bakeOneFrameTime(), 0);
    }
    // The key joins the player's curAnimationName and the clip's name. The list must not be empty,
    // as its size is the divisor below.
    const auto frames = DynamicBakeMesh::CachedFrames("soldier@stand");
    for (int i = 0; i < kSoldiers; ++i) {
      const Handle<SceneObject> soldier = SceneObject::Create("Soldier", made.statics->transform());
      place(*soldier, i);
      soldier->AddComponent<MeshHolder>()->sharedMesh = (*frames)[static_cast<size_t>(i) % frames->size()];
      soldier->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
    made.statics->SetActive(false);
    FrameLoop::Step(kStep);
    return made;
  }();
  return crowds;
}

/// A frame of the frame loop, the shared worker's step as the boot component runs it, and drawing.
void Frame() {
  FrameLoop::Step(kStep);
  ThreadMonoBehavior::StaticUpdate();
  Drawing::DrawFrameNow();
}

/// With one of the crowds, once every baked frame has been shown and uploaded.
void Show(bool flipbooks) {
  Crowds& crowds = MakeCrowds();
  crowds.flipbooks->SetActive(flipbooks);
  crowds.statics->SetActive(!flipbooks);
  // 40 steps of 1/30 s last about 1.33 s, longer than the clip of 1 s, so a looping soldier passes
  // through all of its frames whatever its starting point.
  for (int warm = 0; warm < 40; ++warm) Frame();
}

void PlayFrames(benchmark::State& state, bool flipbooks) {
  Show(flipbooks);
  for ([[maybe_unused]] auto _ : state) Frame();
}

const Ratio kFlipbooks(
    "flip-book: a frame of 500 soldiers on baked meshes / of 500 static meshes", 1.5,
    [](benchmark::State& state) { PlayFrames(state, true); },
    [](benchmark::State& state) { PlayFrames(state, false); });

const Ratio kUploads("flip-book: uploads in 100 frames of 500 soldiers on baked meshes", 0, [] {
  Show(true);
  // Held by value, so that the frames drawn next cannot change the starting counts.
  const Drawing::Counts before = Drawing::counts();
  for (int frame = 0; frame < 100; ++frame) Frame();
  const Drawing::Counts& after = Drawing::counts();
  return static_cast<double>(after.meshUploads - before.meshUploads + after.textureUploads - before.textureUploads);
});

}  // namespace
}  // namespace motte::bench
