#pragma once

#include <memory>
#include <optional>

#include "host/scene/Component.h"

class btCollisionShape;
struct btDbvtNode;

namespace motte::inline host {

class Collider;
class Rigidbody;
struct StaticBody;

/// Where a ray met a collider, in world space. All zero for a miss.
struct RaycastHit {
  Handle<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

/// A shape that rays can hit while it is enabled on an active object. It moves, turns and scales with its transform.
/// Unless it is 2D, the enabled `Rigidbody` of its object carries it; without one it is a fixed obstacle for the bodies
/// of the world.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  /// In the object's own space.
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 center);
  /// The box around it in world space.
  Bounds bounds() const;
  /// True for a shape that is only picked by the pointer, and passed by the ray casts of `Physics`.
  virtual bool is2D() const { return false; }

  /// Tests this collider alone. A ray that starts inside it misses.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

 protected:
  struct Contact {
    float distance;
    Vector3 normal;
  };

  void OnEnable() override;
  void OnDisable() override;
  /// After a change of shape: the tree and the world take the new one.
  void MarkReshaped();

 private:
  friend class ColliderTree;
  friend class PhysicsWorld;

  /// Half the world size along the collider's own axes, at a scale without signs.
  virtual Vector3 HalfExtents(Vector3 scale) const = 0;
  /// The ray has unit length and is given along the collider's own axes, from its middle.
  virtual std::optional<Contact> Intersect(const Ray& ray, float maxDistance, Vector3 halfExtents) const = 0;
  /// The shape for the world at this signed scale, around the middle of the collider; none for one of no size. A
  /// `carried` shape moves with a body.
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, bool carried) const = 0;
  /// Where the middle of the shape lies in the object's own space.
  virtual Vector3 middle() const { return _center; }
  Vector3 worldHalfExtents() const;

  Vector3 _center;
  // The tree's own record.
  size_t _slot = 0;
  btDbvtNode* _leaf = nullptr;
  uint64_t _placedVersion = 0;
  // The world's own record: the body that carries it, or what stands for it alone.
  Rigidbody* _body = nullptr;
  std::unique_ptr<StaticBody> _static;
};

}  // namespace motte::inline host
