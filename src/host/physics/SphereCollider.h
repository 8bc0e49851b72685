#pragma once

#include "host/physics/Collider.h"

namespace motte::inline host {

/// A ball. It stays round: the largest of its object's three scales counts.
class SphereCollider final : public Collider {
 public:
  float radius() const { return _radius; }
  void SetRadius(float radius);

 private:
  Vector3 HalfExtents(Vector3 scale) const override;
  std::optional<Contact> Intersect(const Ray& ray, float maxDistance, Vector3 halfExtents) const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, bool carried) const override;

  float _radius = 0.5F;
};

}  // namespace motte::inline host
