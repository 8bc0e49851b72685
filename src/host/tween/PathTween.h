#pragma once

#include "host/scene/Transform.h"
#include "host/tween/Tween.h"

namespace motte::inline host {

enum class PathType { Linear, CatmullRom };
/// How an object that looks along its path, or at a point, is turned.
enum class PathMode {
  Ignore,
  Full3D,         ///< Its z axis points there.
  TopDown2D,      ///< It turns about z until its x axis points there.
  Sidescroller2D  ///< The same, but mirrored in place of upside down when that is to the left.
};

/// Moves a transform from where it is through a list of points, at an even speed before easing.
class PathTween final : public Tween {
 public:
  struct Route {
    std::vector<Vector3> points;
    bool isLocal = false;
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Full3D;
    /// The straight pieces that stand for the curve between two points.
    int resolution = 10;
  };

  PathTween(Transform& transform, Route route, float duration);

  /// Turns the object to the point that lies this share of the path ahead of it.
  PathTween& SetLookAhead(float share);
  PathTween& SetLookAt(Vector3 worldPoint);

 private:
  float Prepare() override;
  void Apply(const Moment& moment) override;
  bool hasSubject() const override { return static_cast<bool>(_transform); }
  void Lay(const std::vector<Vector3>& points);
  Vector3 PointAt(float distance) const;
  Vector3 HeadingAt(float distance) const;
  void Face(Vector3 worldDirection);
  void ReportWaypoints(float distance, bool notify);

  Handle<Transform> _transform;
  Route _route;
  std::optional<float> _lookAhead;
  std::optional<Vector3> _lookAt;
  /// The path as straight pieces, and how far along it each corner and each given point lies.
  std::vector<Vector3> _corners;
  std::vector<float> _cornerDistances, _waypointDistances;
  /// Negative before the start.
  float _lastDistance = -1;
};

}  // namespace motte::inline host
