#pragma once

#include "host/physics/Collider.h"

namespace motte::inline host {

/// A cylinder with a half ball at each end, along one of its object's axes. Its height, ends included, scales with
/// that axis, and its radius with the larger of the other two; it is never shorter than a ball of its radius.
class CapsuleCollider final : public Collider {
 public:
  /// The axis that it lies along: 0 for x, 1 for y, 2 for z.
  enum Direction { kX = 0, kY = 1, kZ = 2 };

  float radius() const { return _radius; }
  void SetRadius(float radius);
  /// From end to end.
  float height() const { return _height; }
  void SetHeight(float height);
  int direction() const { return _direction; }
  /// Throws `Error` for anything but 0, 1 or 2.
  void SetDirection(int direction);

 private:
  Vector3 HalfExtents(Vector3 scale) const override;
  std::optional<Contact> Intersect(const Ray& ray, float maxDistance, Vector3 halfExtents) const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, bool carried) const override;

  float _radius = 0.5F;
  float _height = 2;
  int _direction = kY;
};

}  // namespace motte::inline host
