/*
 * Finds the colliders along a ray through the collider tree, tests them exactly and sorts the hits
 * by distance. Pick does the work, RaycastAll drops the 2D hits from it, and Raycast takes the
 * first of the rest.
 */
#include "host/physics/Physics.h"

#include "host/physics/ColliderTree.h"
#include "host/physics/PhysicsWorld.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {

std::vector<RaycastHit> Physics::Pick(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  const Vector3 end = ray.origin + Normalized(ray.direction) * std::min(maxDistance, kMaxDistance);
  // A zero direction or range leaves the end at the origin, and hits nothing.
  if (!IsFinite(end) || end == ray.origin) return hits;

  for (Collider* collider : ColliderTree::instance().Along(ray.origin, end)) {
    // With mask 8, layer 3 gives 8 >> 3 = 1 and passes.
    if ((static_cast<unsigned>(layerMask) >> collider->sceneObject().layer() & 1U) == 0) continue;
    const std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance);
    // Inserting in place keeps the list sorted; equal distances stay in the order found.
    if (hit) hits.insert(std::ranges::upper_bound(hits, hit->distance, {}, &RaycastHit::distance), *hit);
  }
  return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits = Pick(ray, maxDistance, layerMask);
  std::erase_if(hits, [](const RaycastHit& hit) { return hit.collider->is2D(); });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

Vector3 Physics::gravity() { return PhysicsWorld::instance().gravity(); }

void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::instance().SetGravity(gravity); }

}  // namespace motte::inline host
