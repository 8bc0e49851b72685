#pragma once

#include <vector>

#include "host/core/Asset.h"
#include "host/core/Maths.h"

namespace motte::inline host {

/// Baked samples of the light from all around, at points of the world: what lights a moving object where no light
/// map reaches.
class LightProbes final : public Asset {
 public:
  /// In the world.
  std::vector<Vector3> positions;
  /// One for each position; a missing one counts as black.
  std::vector<Color> colors;

  /// The light at the point: the probes' colours weighted by the inverse square of their distance, that of a probe
  /// on the point alone. Black without probes.
  Color Sample(Vector3 point) const;
};

}  // namespace motte::inline host
