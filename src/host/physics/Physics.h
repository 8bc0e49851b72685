#pragma once

#include "host/physics/Collider.h"

namespace motte::inline host {

/// Ray casts against the colliders as they stand now. Bit n of a layer mask admits the objects of layer n. Main thread
/// only.
class Physics {
 public:
  static constexpr int kAllLayers = -1;
  /// No ray reaches further.
  static constexpr float kMaxDistance = 1e6F;

  /// The nearest hit.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kMaxDistance,
                                           int layerMask = kAllLayers);
  /// Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kMaxDistance,
                                            int layerMask = kAllLayers);
  /// The same with the 2D colliders too: what lies under a pointer.
  static std::vector<RaycastHit> Pick(const Ray& ray, float maxDistance, int layerMask);

  /// The acceleration of every body that uses gravity, in metres a second squared; (0, -9.81, 0) at first.
  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
};

}  // namespace motte::inline host
