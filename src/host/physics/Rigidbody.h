#pragma once

#include <memory>

#include "host/scene/Component.h"

namespace motte::inline host {

struct DynamicBody;

/// How `Rigidbody::AddForce` counts its argument.
enum class ForceMode {
  Force,           ///< Newtons, spread over the next step: the velocity gains force / mass × step.
  Impulse,         ///< Newton seconds, at once: the velocity gains force / mass.
  VelocityChange,  ///< Metres a second, at once, whatever the mass.
  Acceleration,    ///< Metres a second squared over the next step, whatever the mass.
};

/// Moves its object by the world's laws in each fixed step: gravity, forces and the contacts of the colliders on its
/// object, which it carries. Its centre of mass lies in the middle of those colliders. A script that moves the object
/// puts the body there; a kinematic body goes only where the scripts move it, and pushes the others on its way.
/// Colliders on other objects below it are not carried.
class Rigidbody final : public Component {
 public:
  /// The least mass, in kilograms, so that no body turns into a fixed one.
  static constexpr float kMinMass = 1e-3F;

  Rigidbody();
  ~Rigidbody() override;

  /// Kilograms; a value below `kMinMass`, or not a number, is kept at `kMinMass`.
  float mass() const { return _mass; }
  void SetMass(float mass);
  bool useGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);
  bool isKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool isKinematic);

  /// Metres a second, in world space. A velocity that is not finite is ignored, and so is a move of the object to a
  /// place that is not: the body goes on from where it was.
  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  /// Radians a second about each world axis.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 velocity);
  /// Of the centre of mass, in world space.
  Vector3 worldCenterOfMass() const;

  /// Pushes at the centre of mass, along world axes. A kinematic or disabled body is not pushed.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  /// True while the world has let it rest.
  bool IsSleeping() const;
  void WakeUp();

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  float _mass = 1;
  bool _useGravity = true;
  bool _isKinematic = false;
  // What a body out of the world keeps until it joins.
  Vector3 _velocity;
  Vector3 _angularVelocity;
  std::unique_ptr<DynamicBody> _body;
};

}  // namespace motte::inline host
