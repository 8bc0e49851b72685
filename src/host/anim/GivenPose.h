#pragma once

#include <optional>

#include "host/scene/Transform.h"

namespace motte::inline host {

/// The local rotation that a bone is given by its animation or its scripts, kept apart from the turn that a late
/// controller adds on top, so that the turn never builds up over frames where nothing else moves the bone.
class GivenPose {
 public:
  /// The given rotation, taken anew when something other than `Apply` has changed the bone.
  Quaternion Read(const Transform& bone) {
    if (!_applied || bone.localRotation() != *_applied) _given = bone.localRotation();
    return _given;
  }
  /// Turns the bone to `worldRotation`.
  void Apply(Transform& bone, Quaternion worldRotation) {
    bone.SetRotation(worldRotation);
    _applied = bone.localRotation();
  }
  void Forget() { _applied.reset(); }

 private:
  Quaternion _given;
  std::optional<Quaternion> _applied;
};

/// The world rotation of a bone with this local rotation.
inline Quaternion WorldRotation(const Transform& bone, Quaternion local) {
  return bone.parent() ? bone.parent()->rotation() * local : local;
}

}  // namespace motte::inline host
