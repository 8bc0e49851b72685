#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "host/anim/AnimationClip.h"

namespace motte::bench {

/// A looping clip of `keys` keys over `length` seconds in which each of `joints` joints, found by `pathOf`, turns back
/// and forth about x with a phase of its own. It gives the times of its keys to `times`, when asked.
inline Ref<AnimationClip> SwingClip(std::string name, int joints, int keys, float length,
                                    const std::function<std::string(int)>& pathOf,
                                    std::vector<float>* times = nullptr) {
  auto clip = New<AnimationClip>();
  clip->name = std::move(name);
  clip->wrapMode = WrapMode::Loop;
  std::vector<float> at;
  for (int key = 0; key < keys; ++key) at.push_back(length * static_cast<float>(key) / static_cast<float>(keys - 1));
  for (int joint = 0; joint < joints; ++joint) {
    std::vector<float> turns;
    for (int key = 0; key < keys; ++key) {
      const Quaternion q = Quaternion::Euler({30 * std::sin(static_cast<float>(key + joint) * 0.8F), 0, 0});
      turns.insert(turns.end(), {q.x, q.y, q.z, q.w});
    }
    clip->AddCurve({{pathOf(joint), CurveBinding::Kind::Rotation, "", ""}, Interpolation::Linear, at, turns});
  }
  if (times) *times = std::move(at);
  return clip;
}

}  // namespace motte::bench
