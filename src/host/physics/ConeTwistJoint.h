#pragma once

#include <memory>

#include "host/core/Handle.h"
#include "host/core/Maths.h"

class btConeTwistConstraint;

namespace motte::inline host {

class Rigidbody;

/// Holds two bodies together at a point, as a shoulder holds an arm: the second may swing within a cone about the
/// twist axis and turn about it within the twist limit. It holds while both bodies are in the world; once either
/// leaves, it is broken for good, and so is it when it ends.
class ConeTwistJoint {
 public:
  /// `pivot` and `twistAxis` are in world space, as the bodies stand now; the limits are in degrees.
  ConeTwistJoint(Rigidbody& parent, Rigidbody& child, Vector3 pivot, Vector3 twistAxis, float swingDegrees,
                 float twistDegrees);
  ~ConeTwistJoint();
  ConeTwistJoint(const ConeTwistJoint&) = delete;
  ConeTwistJoint& operator=(const ConeTwistJoint&) = delete;

  bool isConnected() const { return _constraint != nullptr; }

 private:
  friend class PhysicsWorld;

  Rigidbody* _parent;
  Rigidbody* _child;
  std::unique_ptr<btConeTwistConstraint> _constraint;
};

}  // namespace motte::inline host
