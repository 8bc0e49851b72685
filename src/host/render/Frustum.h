#pragma once

#include <array>

#include "host/core/Maths.h"

namespace motte::inline host {

/// The part of the world that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Matrix4& viewProjection) {
    const float* m = viewProjection.m;
    const auto row = [m](int index) { return Vector4{m[index], m[4 + index], m[8 + index], m[12 + index]}; };
    _planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
  }

  /// It may answer true for a box just outside a corner.
  bool Touches(const Bounds& box) const {
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
      const float reach = Dot({std::abs(plane.x), std::abs(plane.y), std::abs(plane.z)}, box.size) / 2;
      return Dot({plane.x, plane.y, plane.z}, box.center) + plane.w + reach >= 0;
    });
  }
  /// Whether any of the sphere is inside; it may answer true for one just outside an edge.
  bool Touches(Vector3 center, float radius) const {
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
      const Vector3 normal{plane.x, plane.y, plane.z};
      return Dot(normal, center) + plane.w + radius * Length(normal) >= 0;
    });
  }

 private:
  /// Each faces inward.
  std::array<Vector4, 6> _planes;
};

}  // namespace motte::inline host
