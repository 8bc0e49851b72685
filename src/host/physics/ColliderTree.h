#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btQuaternion.h>

#include "host/physics/Collider.h"

// Private to this folder.
namespace motte::inline host {

/// How far the world lets shapes overlap, in metres; smaller shapes get less.
constexpr float kWorldMargin = 0.04F;
/// The least thickness that the world gives a flat shape.
constexpr float kThinnest = 1e-3F;

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
inline bool IsFinite(Vector3 v) { return std::isfinite(v.x + v.y + v.z); }

/// The bounding volume tree over the enabled colliders. It catches up with their transforms when it is asked.
class ColliderTree {
 public:
  static ColliderTree& instance() { return Singleton<ColliderTree>(); }

  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// Those whose bounds the segment touches.
  std::vector<Collider*> Along(Vector3 from, Vector3 to);
  /// The enabled ones.
  const std::vector<Collider*>& colliders() const { return _colliders; }

 private:
  void Place(Collider& collider);
  void Unplace(Collider& collider);

  std::vector<Collider*> _colliders;
  btDbvt _tree;
};

}  // namespace motte::inline host
