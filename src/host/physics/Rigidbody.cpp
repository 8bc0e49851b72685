/*
 * Each member here works on the Bullet body in `_body` while there is one, and otherwise on values
 * the component keeps itself. Enabling joins the world and disabling leaves it. Mass, gravity and
 * kind are stored first and then taken up by `PhysicsWorld::Refresh`, so a body out of the world
 * needs nothing more.
 */
#include "host/physics/Rigidbody.h"

#include "host/physics/ColliderTree.h"
#include "host/physics/PhysicsWorld.h"
#include "host/scene/Transform.h"

namespace motte::inline host {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { PhysicsWorld::instance().Join(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::instance().Leave(*this); }

void Rigidbody::SetMass(float mass) {
  // Written so that not a number fails the test too.
  _mass = mass > kMinMass ? mass : kMinMass;
  if (_body) PhysicsWorld::instance().Refresh(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  _useGravity = useGravity;
  if (_body) PhysicsWorld::instance().Refresh(*this);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
  // Setting the same value again must not reset the sync state of a moving body.
  if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
  if (!_body) return;
  // What it was moved to as a kinematic body is where it starts moving by itself.
  _body->syncedVersion = 0;
  PhysicsWorld::instance().Refresh(*this);
}

Vector3 Rigidbody::velocity() const { return _body ? FromBullet(_body->body.getLinearVelocity()) : _velocity; }

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (!IsFinite(velocity)) return;
  if (!_body) {
    _velocity = velocity;
    return;
  }
  _body->body.setLinearVelocity(ToBullet(velocity));
  // Bullet does not move a sleeping body, and a new velocity alone does not wake it.
  _body->body.activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return _body ? FromBullet(_body->body.getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  if (!IsFinite(velocity)) return;
  if (!_body) {
    _angularVelocity = velocity;
    return;
  }
  _body->body.setAngularVelocity(ToBullet(velocity));
  _body->body.activate(true);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (!_body) return transform().position();
  // No scale goes into this pose, because `principal` is already at world size.
  return FromBullet(
      (btTransform(ToBullet(transform().rotation()), ToBullet(transform().position())) * _body->principal).getOrigin());
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!_body || _isKinematic || !IsFinite(force)) return;
  btRigidBody& body = _body->body;
  const btVector3 push = ToBullet(force);
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(push);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass again: at 2 kg, an acceleration of 3 becomes a force of 6.
      body.applyCentralForce(push * _mass);
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(push);
      break;
    case ForceMode::VelocityChange:
      body.setLinearVelocity(body.getLinearVelocity() + push);
      break;
  }
  body.activate(true);
}

// A kinematic body never counts as asleep, whatever Bullet says of its activation.
bool Rigidbody::IsSleeping() const { return _body && !_isKinematic && !_body->body.isActive(); }

void Rigidbody::WakeUp() {
  if (_body) _body->body.activate(true);
}

}  // namespace motte::inline host
