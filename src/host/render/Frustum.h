#pragma once

#include <array>

#include "host/core/Lanes.h"
#include "host/core/Maths.h"

namespace motte::inline host {

/// The part of the world that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Matrix4& viewProjection) {
    const float* m = viewProjection.m;
    const auto row = [m](int index) { return Vector4{m[index], m[4 + index], m[8 + index], m[12 + index]}; };
    _planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (size_t lane = 0; lane < kLanes; ++lane) {
      // The lanes past the six planes test the first one again.
      const Vector4& plane = _planes[lane < _planes.size() ? lane : 0];
      const size_t group = lane / kWidth, at = lane % kWidth;
      _x[group][at] = plane.x;
      _y[group][at] = plane.y;
      _z[group][at] = plane.z;
      _w[group][at] = plane.w;
      // Halving is exact, so the reach of the half size is half the reach.
      _halfX[group][at] = std::abs(plane.x) / 2;
      _halfY[group][at] = std::abs(plane.y) / 2;
      _halfZ[group][at] = std::abs(plane.z) / 2;
    }
  }

  /// It may answer true for a box just outside a corner.
  bool Touches(const Bounds& box) const {
    // Several planes at once, in the order of operations of one.
    const Vector3 c = box.center, s = box.size;
    LaneMask outside{};
    for (size_t group = 0; group < kGroups; ++group) {
      const Lanes reach = _halfX[group] * s.x + _halfY[group] * s.y + _halfZ[group] * s.z;
      outside |= ~(_x[group] * c.x + _y[group] * c.y + _z[group] * c.z + _w[group] + reach >= 0);
    }
    return (outside[0] | outside[1] | outside[2] | outside[3]) == 0;
  }
  /// Whether any of the sphere is inside; it may answer true for one just outside an edge.
  bool Touches(Vector3 center, float radius) const {
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
      const Vector3 normal{plane.x, plane.y, plane.z};
      return Dot(normal, center) + plane.w + radius * Length(normal) >= 0;
    });
  }

 private:
  static constexpr size_t kWidth = 4, kGroups = 2, kLanes = kWidth * kGroups;

  /// Each faces inward.
  std::array<Vector4, 6> _planes;
  /// The planes' parts, and the halves of their normals' sizes along each axis.
  Lanes _x[kGroups], _y[kGroups], _z[kGroups], _w[kGroups], _halfX[kGroups], _halfY[kGroups], _halfZ[kGroups];
};

}  // namespace motte::inline host
