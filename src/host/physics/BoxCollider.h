#pragma once

#include "host/physics/Collider.h"

namespace motte::inline host {

/// A box. It may be flat, as the click box of a widget is; one that has no area is never hit.
class BoxCollider : public Collider {
 public:
  Vector3 size() const { return _size; }
  void SetSize(Vector3 size);

 private:
  Vector3 HalfExtents(Vector3 scale) const override;
  std::optional<Contact> Intersect(const Ray& ray, float maxDistance, Vector3 halfExtents) const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, bool carried) const override;

  Vector3 _size{1, 1, 1};
};

/// A rectangle in its object's plane: the depth of its size does not count.
class BoxCollider2D final : public BoxCollider {
 public:
  bool is2D() const override { return true; }
};

}  // namespace motte::inline host
