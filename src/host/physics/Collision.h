#pragma once

#include "host/physics/Collider.h"

namespace motte::inline host {

/// Where two colliders touch, in world space.
struct ContactPoint {
  Vector3 point;
  /// Away from the other collider.
  Vector3 normal;
};

/// What the objects of two colliders that begin to touch are sent, each about the other, as the message
/// "OnCollisionEnter" after the fixed step in which they met.
struct Collision {
  /// The other one's.
  Handle<Collider> collider;
  /// Empty when the other collider is a fixed one.
  Handle<Rigidbody> rigidbody;
  /// The other one's velocity less this one's, in metres a second.
  Vector3 relativeVelocity;
  std::vector<ContactPoint> contacts;
};

}  // namespace motte::inline host
