/*
 * Describes a capsule by radius, height and axis, and derives from these both the ray test and the
 * Bullet shape. HalfExtents is where scale comes in; Intersect and MakeShape read the scaled sizes
 * back out of such a vector, with the radius across the axis and half the full length along it.
 * The setters end in MarkReshaped, so that the tree and the world notice the change.
 */
#include "host/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/physics/ColliderTree.h"

namespace motte::inline host {
namespace {

float& At(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
// The vector is a copy, so that At can bind a reference to it.
float Along(Vector3 v, int axis) { return At(v, axis); }

/// Where a ray from outside enters a ball around the origin, if it does.
std::optional<float> EnterBall(const Ray& ray, float radius) {
  // The direction must have unit length. From (0, 0, -3) along +z at a ball of radius 1, toClosest
  // is 3, halfChordSquared is 1 and the ray enters at 2.
  const float toClosest = -Dot(ray.origin, ray.direction);
  const float halfChordSquared = radius * radius - (Dot(ray.origin, ray.origin) - toClosest * toClosest);
  if (!(halfChordSquared >= 0)) return std::nullopt;
  const float distance = toClosest - std::sqrt(halfChordSquared);
  // A negative distance means that the ball lies behind the ray or around its start.
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace

void CapsuleCollider::SetRadius(float radius) {
  _radius = radius;
  MarkReshaped();
}

void CapsuleCollider::SetHeight(float height) {
  _height = height;
  MarkReshaped();
}

void CapsuleCollider::SetDirection(int direction) {
  // Checked before the assignment, so a refused value leaves the capsule unchanged.
  if (direction < kX || direction > kZ) throw Error(fmt::format("{} is no direction: it is 0, 1 or 2", direction));
  _direction = direction;
  MarkReshaped();
}

Vector3 CapsuleCollider::HalfExtents(Vector3 scale) const {
  float across = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (axis != _direction) across = std::max(across, Along(scale, axis));
  }
  const float radius = std::abs(_radius) * across;
  Vector3 half{radius, radius, radius};
  // With radius 0.5, height 2 and scale (2, 1, 3) along y, the radius becomes 1.5 and half the
  // height 1, so this is raised to 1.5 and the capsule is a ball.
  At(half, _direction) = std::max(std::abs(_height) * Along(scale, _direction) * 0.5F, radius);
  return half;
}

std::optional<Collider::Contact> CapsuleCollider::Intersect(const Ray& ray, float maxDistance,
                                                            Vector3 halfExtents) const {
  // Either axis across the capsule would do, as HalfExtents gives both the radius.
  const float radius = Along(halfExtents, (_direction + 1) % 3);
  const float reach = Along(halfExtents, _direction) - radius;
  if (!(radius > 0)) return std::nullopt;
  Vector3 axis;
  At(axis, _direction) = 1;

  // A ray from inside meets no surface on its way in.
  const float onAxis = std::clamp(Dot(ray.origin, axis), -reach, reach);
  const Vector3 fromAxis = ray.origin - axis * onAxis;
  if (Dot(fromAxis, fromAxis) <= radius * radius) return std::nullopt;

  std::optional<Contact> nearest;
  const auto consider = [&](float distance, Vector3 core) {
    if (distance > maxDistance || (nearest && nearest->distance <= distance)) return;
    // The core is the point of the inner segment nearest to the hit, one radius away, so the
    // division gives a unit normal.
    nearest = Contact{distance, (ray.PointAt(distance) - core) / radius};
  };
  // The side: the ray and the axis, seen along the axis.
  const Vector3 origin = ray.origin - axis * Dot(ray.origin, axis);
  const Vector3 direction = ray.direction - axis * Dot(ray.direction, axis);
  const float a = Dot(direction, direction);
  const float b = Dot(origin, direction);
  const float discriminant = b * b - a * (Dot(origin, origin) - radius * radius);
  // When a is 0 the ray runs along the axis and can only meet the ends.
  if (a > 0 && discriminant >= 0) {
    const float distance = (-b - std::sqrt(discriminant)) / a;
    const float height = Dot(ray.PointAt(distance), axis);
    if (distance >= 0 && std::abs(height) <= reach) consider(distance, axis * height);
  }
  // Whole balls are tested, but their inner halves lie inside the capsule, so a ray from outside
  // meets the true surface first and that hit is kept.
  for (const float end : {-reach, reach}) {
    const Vector3 core = axis * end;
    if (const auto distance = EnterBall({ray.origin - core, ray.direction}, radius)) consider(*distance, core);
  }
  return nearest;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 scale, bool /*carried*/) const {
  const Vector3 half = HalfExtents(Abs(scale));
  const float radius = Along(half, (_direction + 1) % 3);
  // Bullet wants the distance between the centres of the two balls: for radius 0.5 and height 2
  // that is 1.
  const float length = 2 * (Along(half, _direction) - radius);
  if (!std::isfinite(radius + length) || !(radius > 0)) return nullptr;
  switch (_direction) {
    case kX:
      return std::make_unique<btCapsuleShapeX>(radius, length);
    case kZ:
      return std::make_unique<btCapsuleShapeZ>(radius, length);
    default:
      return std::make_unique<btCapsuleShape>(radius, length);
  }
}

}  // namespace motte::inline host
