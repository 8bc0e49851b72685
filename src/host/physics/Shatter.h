#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {

/// Breaks the mesh of its object into convex pieces that fall under physics: `cuts` planes through `fractureCenter`,
/// turned by the seeded random source, cut the mesh into up to 2^`cuts` pieces. Each piece is an object with the
/// source's material and layer, a convex collider and a body with its share of `mass` by volume, all under a new root
/// that takes the source's place. The mesh should be closed and convex, as a crate's is.
class Shatter final : public Component {
 public:
  /// Fragments at once; the source object is deactivated. Gives the new root. Throws `Error` for another mode, or an
  /// object without a mesh and a renderer.
  Handle<SceneObject> Fragment(int mode = 0);

  /// Where the planes cross, in the object's own space.
  Vector3 fractureCenter;
  int cuts = 3;
  /// Kilograms, shared among the pieces.
  float mass = 1;
  bool useGravity = true;
};

}  // namespace motte::inline host
