/*
 * Measures what it costs to pose 1,000 skinned figures with the `Animation` and `Animator`
 * components, each against a plain loop that does the same arithmetic, and counts what the
 * animators allocate. `Clip` gives all of them the same keys. `MakeFigures` builds the joint
 * hierarchies and hands each root to a callback that adds the player; `PoseFrames` then steps the
 * frame loop and multiplies each joint's world matrix by its bindpose. `BareLoop` does both by
 * itself on flat arrays, so a change to the skeleton, the clip or the palette must keep the two
 * sides alike.
 */
#include <algorithm>
#include <cmath>

#include "Allocations.h"
#include "Ratio.h"
#include "SwingClip.h"
#include "host/anim/Animation.h"
#include "host/anim/Animator.h"
#include "host/scene/Clock.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "host/scene/Transform.h"

namespace motte::bench {
namespace {

constexpr int kFigures = 1'000, kJoints = 24, kKeys = 9;
constexpr float kStep = 1.0F / 32, kLength = 0.8F;

/// A skeleton of 24 joints: a spine of 8 and four limbs of 4.
constexpr int ParentOf(int joint) {
  // The limbs start at joints 8, 12, 16 and 20, all hanging from spine joint 3; joint 9, say,
  // follows 8. A parent always has a smaller index than its child, which `MakeFigures` and
  // `BareLoop` need, as they go through the joints once in order.
  return joint == 0 ? -1 : joint < 8 ? joint - 1 : (joint - 8) % 4 == 0 ? 3 : joint - 1;
}

std::string NameOf(int joint) { return "J" + std::to_string(joint); }

std::string PathOf(int joint) {
  std::string path;
  // Walks up to the hips and puts each name in front, so joint 8 gives "J0/J1/J2/J3/J8", the path
  // below the figure's root that the curves bind to.
  for (int at = joint; at >= 0; at = ParentOf(at)) path = path.empty() ? NameOf(at) : NameOf(at) + "/" + path;
  return path;
}

Vector3 OffsetOf(int joint) { return {joint >= 8 ? 0.1F : 0, 0.12F, 0}; }

/// Every joint turns back and forth about x, each with a phase of its own; the hips also bob.
Ref<AnimationClip> Clip() {
  std::vector<float> times;
  auto clip = SwingClip("run", kJoints, kKeys, kLength, PathOf, &times);
  std::vector<float> bob;
  // Even keys are at height 1 and odd ones at 1.05. With nine keys the last is even like the
  // first, so the loop closes without a jump.
  for (int key = 0; key < kKeys; ++key) bob.insert(bob.end(), {0, 1 + 0.05F * static_cast<float>(key % 2), 0});
  clip->AddCurve({{PathOf(0), CurveBinding::Kind::Position, "", ""}, Interpolation::Linear, times, bob});
  return clip;
}

// The rest pose has no rotation or scale, so its inverse is just the negated sum of the offsets up
// to the hips: joint 8 lies at (0.1, 0.6, 0), and its bindpose moves by (-0.1, -0.6, 0).
Matrix4 Bindpose(int joint) {
  Vector3 at{};
  for (int j = joint; j >= 0; j = ParentOf(j)) at += OffsetOf(j);
  return Matrix4::Compose(-at, {}, {1, 1, 1});
}

struct Figure {
  Handle<SceneObject> root;
  std::vector<Transform*> joints;
};

std::vector<Figure> MakeFigures(const std::function<void(SceneObject&)>& addPlayer) {
  // Objects left by an earlier benchmark would be stepped, and timed, along with the new ones.
  Scenes::DestroyAll();
  std::vector<Figure> figures;
  for (int f = 0; f < kFigures; ++f) {
    Figure figure{SceneObject::Create("Figure"), {}};
    for (int joint = 0; joint < kJoints; ++joint) {
      Transform& parent = joint == 0 ? figure.root->transform() : *figure.joints[static_cast<size_t>(ParentOf(joint))];
      Transform& made = SceneObject::Create(NameOf(joint), parent)->transform();
      made.SetLocalPosition(OffsetOf(joint));
      figure.joints.push_back(&made);
    }
    addPlayer(*figure.root);
    figures.push_back(std::move(figure));
  }
  // Runs the first frame here, so that its one-time work stays out of the timed loop.
  FrameLoop::Step(kStep);
  return figures;
}

/// One frame, and then the bone matrices that each figure's skin would take.
void PoseFrames(benchmark::State& state, const std::vector<Figure>& figures) {
  std::vector<Matrix4> bindposes;
  for (int joint = 0; joint < kJoints; ++joint) bindposes.push_back(Bindpose(joint));
  std::vector<Matrix4> palettes(kFigures * kJoints);
  for ([[maybe_unused]] auto _ : state) {
    FrameLoop::Step(kStep);
    Matrix4* palette = palettes.data();
    for (const Figure& figure : figures) {
      for (size_t joint = 0; joint < kJoints; ++joint) {
        *palette++ = figure.joints[joint]->localToWorld() * bindposes[joint];
      }
    }
    benchmark::DoNotOptimize(palettes.data());
  }
}

// The figures are made once, as a game makes them, so that every round poses the same objects in the same memory.
void WithAnimation(benchmark::State& state) {
  static const std::vector<Figure> figures = MakeFigures([clip = Clip()](SceneObject& root) {
    const auto player = root.AddComponent<Animation>();
    player->AddClip(clip, "run");
    player->Play("run");
  });
  PoseFrames(state, figures);
}

Ref<AnimatorController> RunOnly(const Ref<AnimationClip>& clip) {
  auto controller = New<AnimatorController>();
  controller->states.push_back({"run", clip, 1, -1, {}});
  return controller;
}

void WithAnimator(benchmark::State& state) {
  static const std::vector<Figure> figures = MakeFigures(
      [controller = RunOnly(Clip())](SceneObject& root) { root.AddComponent<Animator>()->SetController(controller); });
  PoseFrames(state, figures);
}

/// The same keys interpolated, and the same matrices multiplied, by a plain loop over plain arrays. Like the figures,
/// it keeps each figure's world matrices and bone matrices.
void BareLoop(benchmark::State& state) {
  const Ref<AnimationClip> clip = Clip();
  struct Keys {
    std::vector<float> times, values;
  };
  std::vector<Keys> curves;
  for (const ClipCurve& curve : clip->curves()) curves.push_back({curve.times(), curve.values()});
  std::vector<Matrix4> bindposes, worlds(kFigures * kJoints), palettes(kFigures * kJoints);
  for (int joint = 0; joint < kJoints; ++joint) bindposes.push_back(Bindpose(joint));
  std::vector<Matrix4> placements(kFigures);
  std::vector<float> clocks(kFigures, 0);
  for (int f = 0; f < kFigures; ++f)
    placements[static_cast<size_t>(f)] = Matrix4::Compose({static_cast<float>(f), 0, 0}, {}, {1, 1, 1});

  // Finds the last key at or before `time` and blends towards the next: with keys at 0, 0.1 and
  // 0.2, time 0.125 gives key 1, next 2 and t 0.25. At the last key `next` equals `key`, and t is
  // 0 rather than a division by zero. `width` is the count of floats per key, 3 for a position and
  // 4 for a rotation.
  const auto sample = [](const Keys& keys, float time, int width, float* out) {
    const auto after = std::upper_bound(keys.times.begin(), keys.times.end(), time);
    const size_t key = after == keys.times.begin() ? 0 : static_cast<size_t>(after - keys.times.begin()) - 1;
    const size_t next = std::min(key + 1, keys.times.size() - 1);
    const float t = next == key ? 0 : (time - keys.times[key]) / (keys.times[next] - keys.times[key]);
    const float* a = &keys.values[key * static_cast<size_t>(width)];
    const float* b = &keys.values[next * static_cast<size_t>(width)];
    if (width == 3) {
      for (int i = 0; i < 3; ++i) out[i] = a[i] + (b[i] - a[i]) * t;
      return;
    }
    const Quaternion q = Quaternion::Slerp({a[0], a[1], a[2], a[3]}, {b[0], b[1], b[2], b[3]}, t);
    out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
  };

  for ([[maybe_unused]] auto _ : state) {
    for (size_t f = 0; f < kFigures; ++f) {
      Matrix4* world = &worlds[f * kJoints];
      Matrix4* palette = &palettes[f * kJoints];
      clocks[f] = std::fmod(clocks[f] + kStep, kLength);
      float hips[3];
      // `Clip` adds the position curve after the joints' rotation curves, so it is at index
      // `kJoints`.
      sample(curves[kJoints], clocks[f], 3, hips);
      for (int joint = 0; joint < kJoints; ++joint) {
        float q[4];
        sample(curves[static_cast<size_t>(joint)], clocks[f], 4, q);
        const Vector3 offset = joint == 0 ? Vector3{hips[0], hips[1], hips[2]} : OffsetOf(joint);
        const Matrix4 local = Matrix4::Compose(offset, {q[0], q[1], q[2], q[3]}, {1, 1, 1});
        const int parent = ParentOf(joint);
        const auto j = static_cast<size_t>(joint);
        world[j] = (parent < 0 ? placements[f] : world[static_cast<size_t>(parent)]) * local;
        palette[j] = world[j] * bindposes[j];
      }
    }
    benchmark::DoNotOptimize(palettes.data());
  }
}

const Ratio kAnimation("animation: posing 1,000 figures of 24 joints with Animation / a bare loop", 1.3, WithAnimation,
                       BareLoop);
const Ratio kAnimator("animation: posing 1,000 figures of 24 joints with Animator / a bare loop", 1.3, WithAnimator,
                      BareLoop);

const Ratio kIdleAnimators("animation: allocations in 100 frames of 1,000 idle animators", 0, [] {
  const Ref<AnimatorController> controller = RunOnly(Clip());
  const std::vector<Figure> figures =
      MakeFigures([&](SceneObject& root) { root.AddComponent<Animator>()->SetController(controller); });
  // Lets buffers that grow in the first frames reach their size, so that only a steady frame's
  // allocations are counted. `AllocationCount` sees this thread only.
  for (int frame = 0; frame < 3; ++frame) FrameLoop::Step(kStep);
  const int64_t before = AllocationCount();
  for (int frame = 0; frame < 100; ++frame) FrameLoop::Step(kStep);
  return static_cast<double>(AllocationCount() - before);
});

}  // namespace
}  // namespace motte::bench
