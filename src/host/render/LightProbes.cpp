/*
 * Blends the probes' colours in one pass over the positions, summing weighted colours and dividing
 * by the total weight.
 */
#include "host/render/LightProbes.h"

namespace motte::inline host {

Color LightProbes::Sample(Vector3 point) const {
  const auto colorAt = [&](size_t index) { return index < colors.size() ? colors[index] : kBlack; };
  Color sum{0, 0, 0, 0};
  float weights = 0;
  for (size_t index = 0; index < positions.size(); ++index) {
    const Vector3 offset = positions[index] - point;
    const float squared = Dot(offset, offset);
    // Closer than 0.0001, the weight would grow without bound.
    if (squared < 1e-8F) return colorAt(index);
    const Color colour = colorAt(index);
    // Probes at distances 1 and 2 weigh 1 and 0.25, giving shares of 80% and 20%.
    const float weight = 1 / squared;
    sum = sum + Color{colour.r * weight, colour.g * weight, colour.b * weight, colour.a * weight};
    weights += weight;
  }
  if (weights == 0) return kBlack;
  return {sum.r / weights, sum.g / weights, sum.b / weights, sum.a / weights};
}

}  // namespace motte::inline host
