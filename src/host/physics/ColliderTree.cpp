/*
 * Finds the colliders whose bounding boxes a segment crosses, using Bullet's dynamic tree. Add
 * only lists a collider; its leaf is made or renewed when Along runs Place on the whole list, so
 * moving a collider costs nothing here until the next query.
 */
#include "host/physics/ColliderTree.h"

#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

/// Gives flat boxes a volume, so that rounding cannot lose them.
constexpr float kMargin = 1e-3F;

}  // namespace

void ColliderTree::Add(Collider& collider) {
  collider._slot = _colliders.size();
  collider._placedVersion = 0;
  _colliders.push_back(&collider);
}

void ColliderTree::Remove(Collider& collider) {
  Unplace(collider);
  // The last collider fills the gap, so removal takes constant time but changes the order of
  // slots. If the removed one is the last, both assignments change nothing.
  _colliders.back()->_slot = collider._slot;
  _colliders[collider._slot] = _colliders.back();
  _colliders.pop_back();
}

void ColliderTree::Unplace(Collider& collider) {
  if (collider._leaf) _tree.remove(std::exchange(collider._leaf, nullptr));
}

void ColliderTree::Place(Collider& collider) {
  const uint64_t version = collider.transform().poseVersion();
  // The version is noted before the bounds are checked, so a collider with unusable bounds stays
  // out of the tree until it moves or is reshaped.
  if (std::exchange(collider._placedVersion, version) == version) return;
  Unplace(collider);
  const Bounds bounds = collider.bounds();
  if (!IsFinite(bounds.center + bounds.size)) return;
  const Vector3 extents = bounds.size * 0.5F + Vector3{kMargin, kMargin, kMargin};
  collider._leaf = _tree.insert(btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(extents)), &collider);
}

std::vector<Collider*> ColliderTree::Along(Vector3 from, Vector3 to) {
  for (Collider* collider : _colliders) Place(*collider);
  _tree.optimizeIncremental(1);

  struct Collector final : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }
    std::vector<Collider*> found;
  } collector;
  btDbvt::rayTest(_tree.m_root, ToBullet(from), ToBullet(to), collector);
  // The tree's shape must not decide between hits at one distance.
  std::ranges::sort(collector.found, {}, &Collider::_slot);
  return std::move(collector.found);
}

}  // namespace motte::inline host
