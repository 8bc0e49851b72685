#include "host/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <LinearMath/btAabbUtil2.h>

#include "host/physics/ColliderTree.h"

namespace motte::inline host {

void BoxCollider::SetSize(Vector3 size) {
  _size = size;
  MarkReshaped();
}

Vector3 BoxCollider::HalfExtents(Vector3 scale) const {
  return Abs(_size) * scale * Vector3{0.5F, 0.5F, is2D() ? 0 : 0.5F};
}

// Bullet's cast against convex shapes is off by several pixels at the scale of the UI; its box test is exact.
std::optional<Collider::Contact> BoxCollider::Intersect(const Ray& ray, float maxDistance, Vector3 halfExtents) const {
  const auto [x, y, z] = halfExtents;
  if (!(x * y + y * z + z * x > 0)) return std::nullopt;

  btScalar fraction = 1;
  btVector3 normal(0, 0, 0);
  const bool isHit = btRayAabb(ToBullet(ray.origin), ToBullet(ray.PointAt(maxDistance)), ToBullet(-halfExtents),
                               ToBullet(halfExtents), fraction, normal);
  // A ray from inside crosses no face on its way in.
  if (!isHit || normal.isZero()) return std::nullopt;
  const Vector3 face{normal.x(), normal.y(), normal.z()};
  return Contact{fraction * maxDistance, Dot(face, ray.direction) > 0 ? -face : face};
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale, bool /*carried*/) const {
  const Vector3 half = HalfExtents(Abs(scale));
  if (!IsFinite(half) || !(std::max({half.x, half.y, half.z}) > 0)) return nullptr;
  // A flat box is a thin one, which the world's margin must not turn inside out.
  const auto thick = [](float extent) { return std::max(extent, kThinnest); };
  auto shape = std::make_unique<btBoxShape>(ToBullet(Vector3{thick(half.x), thick(half.y), thick(half.z)}));
  shape->setMargin(std::min(kWorldMargin, thick(std::min({half.x, half.y, half.z}))));
  return shape;
}

}  // namespace motte::inline host
