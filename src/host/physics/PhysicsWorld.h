#pragma once

#include <btBulletDynamicsCommon.h>

#include "host/physics/Collider.h"
#include "host/physics/ConeTwistJoint.h"
#include "host/physics/Rigidbody.h"

// Private to this folder.
namespace motte::inline host {

/// A collider that no body carries, as the world holds it.
struct StaticBody {
  /// None when the collider has nothing to collide with, as a box of no size.
  std::unique_ptr<btCollisionShape> shape;
  btCollisionObject object;
  uint64_t placedVersion = 0;
  Vector3 scale;
};

/// A rigid body as the world holds it: the shapes of the colliders that it carries, around its centre of mass.
struct DynamicBody {
  explicit DynamicBody(Rigidbody& owner);

  std::vector<Collider*> carried;
  std::vector<std::unique_ptr<btCollisionShape>> parts;
  /// Whose each part is.
  std::vector<Collider*> partColliders;
  btCompoundShape shape{false};
  btRigidBody body;
  /// The centre of mass and the axes of inertia, in the object's turned frame at world size.
  btTransform principal = btTransform::getIdentity();
  /// The inertia of one kilogram about those axes.
  btVector3 unitInertia{0, 0, 0};
  Vector3 scale;
  /// As the last step found it, before its contacts.
  Vector3 velocityBefore;
  uint64_t syncedVersion = 0;
  size_t slot = 0;
  bool reshaped = true;
};

/// The one dynamics world. It is made with the first body and stepped in each fixed step while it has any; until then
/// the colliders cost it nothing. The colliders that no body carries stand in it as fixed obstacles.
class PhysicsWorld {
 public:
  static PhysicsWorld& instance() { return Singleton<PhysicsWorld>(); }
  PhysicsWorld();

  /// Metres a second squared.
  Vector3 gravity() const { return _gravity; }
  void SetGravity(Vector3 gravity);

  void Join(Collider& collider);
  void Leave(Collider& collider);
  void Reshape(Collider& collider);
  void Join(Rigidbody& rigidbody);
  void Leave(Rigidbody& rigidbody);
  /// Takes the body's mass, gravity and kind anew.
  void Refresh(Rigidbody& rigidbody);
  /// Puts the joint's constraint in the world, its frames taken from where its bodies stand now.
  void Connect(ConeTwistJoint& joint, Vector3 pivot, Vector3 twistAxis, float swing, float twist);
  /// Takes it out; nothing for one that is out.
  void Disconnect(ConeTwistJoint& joint);

  /// What the Bullet world holds: bodies and fixed colliders.
  int objectCount() const;
  /// Moves the bodies on by that many seconds.
  void Step(float seconds);

 private:
  struct Dynamics;
  using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;
  struct Move {
    int depth;
    Rigidbody* rigidbody;
    btTransform pose;
  };

  void Place(Collider& collider);
  void Unplace(Collider& collider);
  void Rebuild(Rigidbody& rigidbody);
  void Sync(Rigidbody& rigidbody);
  /// Puts the objects where their bodies went.
  void WriteBack();
  /// Tells the objects of the colliders that have begun to touch.
  void ReportContacts();
  /// Forgets what the object touched, before it leaves the world.
  void Untouch(const btCollisionObject& object);
  /// Wakes the bodies that may rest on what is at `object`.
  void WakeAround(const btCollisionObject& object);

  std::unique_ptr<Dynamics> _dynamics;
  std::vector<Rigidbody*> _bodies;
  std::vector<ConeTwistJoint*> _joints;
  // Kept, so that a quiet step allocates nothing.
  std::vector<Move> _moves;
  /// The pairs that touched after the last step, in order.
  std::vector<Pair> _touching;
  std::vector<Pair> _touchingNow;
  Vector3 _gravity{0, -9.81F, 0};
};

}  // namespace motte::inline host
