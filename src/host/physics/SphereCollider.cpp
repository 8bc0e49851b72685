/*
 * Keeps a ball's radius and derives from it the world extents, the ray hit and the Bullet shape,
 * with `HalfExtents` as the one place where scale enters.
 */
#include "host/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "host/physics/ColliderTree.h"

namespace motte::inline host {

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  MarkReshaped();
}

Vector3 SphereCollider::HalfExtents(Vector3 scale) const {
  // Radius 0.5 at scale (1, 3, 2) gives 1.5 on each axis.
  return Vector3{1, 1, 1} * (std::abs(_radius) * std::max({scale.x, scale.y, scale.z}));
}

std::optional<Collider::Contact> SphereCollider::Intersect(const Ray& ray, float maxDistance,
                                                           Vector3 halfExtents) const {
  const float radius = halfExtents.x;
  const float toClosest = -Dot(ray.origin, ray.direction);
  const Vector3 closest = ray.PointAt(toClosest);
  const float halfChordSquared = radius * radius - Dot(closest, closest);
  // Written so that not a number misses too; so does a ray that only grazes.
  if (!(halfChordSquared > 0)) return std::nullopt;
  const float distance = toClosest - std::sqrt(halfChordSquared);
  // A ray that starts inside has its entry behind it and misses.
  if (distance < 0 || distance > maxDistance) return std::nullopt;
  return Contact{distance, ray.PointAt(distance) / radius};
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale, bool /*carried*/) const {
  const float radius = HalfExtents(Abs(scale)).x;
  if (!std::isfinite(radius) || !(radius > 0)) return nullptr;
  return std::make_unique<btSphereShape>(radius);
}

}  // namespace motte::inline host
