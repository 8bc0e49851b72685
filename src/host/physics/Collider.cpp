/*
 * Connects a collider to the ColliderTree and, unless it is 2D, to the PhysicsWorld for as long as
 * it is enabled. Raycast brings a world ray into the collider's own axes, lets the subclass's
 * Intersect find the contact and turns the result back.
 */
#include "host/physics/Collider.h"

#include "host/physics/ColliderTree.h"
#include "host/physics/Physics.h"
#include "host/physics/PhysicsWorld.h"
#include "host/scene/Transform.h"

namespace motte::inline host {

// Both are defined here rather than in the header, where StaticBody is incomplete and the
// unique_ptr could not destroy it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetCenter(Vector3 center) {
  _center = center;
  MarkReshaped();
}

void Collider::OnEnable() {
  ColliderTree::instance().Add(*this);
  if (!is2D()) PhysicsWorld::instance().Join(*this);
}

void Collider::OnDisable() {
  ColliderTree::instance().Remove(*this);
  if (!is2D()) PhysicsWorld::instance().Leave(*this);
}

void Collider::MarkReshaped() {
  // Resets the version that ColliderTree::Place compares, so that the next query computes the
  // bounds again even if the transform has not moved.
  _placedVersion = 0;
  if (isActiveAndEnabled() && !is2D()) PhysicsWorld::instance().Reshape(*this);
}

Vector3 Collider::worldHalfExtents() const { return HalfExtents(Abs(transform().worldScale())); }

Bounds Collider::bounds() const {
  const Quaternion rotation = transform().rotation();
  const Vector3 size = worldHalfExtents() * 2;
  return {transform().TransformPoint(middle()), Abs(rotation * Vector3{size.x, 0, 0}) +
                                                    Abs(rotation * Vector3{0, size.y, 0}) +
                                                    Abs(rotation * Vector3{0, 0, size.z})};
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  const Ray unit{ray.origin, Normalized(ray.direction)};
  if (!isActiveAndEnabled() || unit.direction == Vector3{} || !(maxDistance > 0)) return std::nullopt;

  const Quaternion rotation = transform().rotation();
  // The scale is left out of the ray and passed as half extents instead, so distances stay in
  // world units.
  const Ray local{rotation.inverse() * (unit.origin - transform().TransformPoint(middle())),
                  rotation.inverse() * unit.direction};
  if (!IsFinite(local.origin + local.direction)) return std::nullopt;
  const auto contact = Intersect(local, std::min(maxDistance, Physics::kMaxDistance), worldHalfExtents());
  if (!contact) return std::nullopt;
  return RaycastHit{this, unit.PointAt(contact->distance), rotation * contact->normal, contact->distance};
}

}  // namespace motte::inline host
