#pragma once

#include <optional>

#include "host/scene/Component.h"

struct btDbvtNode;

namespace motte::inline host {

class Collider;

/// Where a ray met a collider, in world space. All zero for a miss.
struct RaycastHit {
  Handle<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

/// A shape that rays can hit while it is enabled on an active object. It moves, turns and scales with its transform.
class Collider : public Component {
 public:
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
  void MarkReshaped() { _placedVersion = 0; }

 private:
  friend class ColliderTree;

  /// Half the world size along the collider's own axes, at a scale without signs.
  virtual Vector3 HalfExtents(Vector3 scale) const = 0;
  /// The ray has unit length and is given along the collider's own axes, from its centre.
  virtual std::optional<Contact> Intersect(const Ray& ray, float maxDistance, Vector3 halfExtents) const = 0;
  Vector3 worldHalfExtents() const;

  Vector3 _center;
  // The tree's own record.
  size_t _slot = 0;
  btDbvtNode* _leaf = nullptr;
  uint64_t _placedVersion = 0;
};

}  // namespace motte::inline host
