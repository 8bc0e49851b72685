/*
 * Lays a path once as straight pieces with running distances, then moves the transform by distance
 * along them. Prepare runs when the tween starts and builds the corners through Lay; Apply turns
 * eased time into a distance, which PointAt, HeadingAt and ReportWaypoints share. The position is
 * set before the object is turned, because looking at a point needs the new position, and
 * waypoints are reported last.
 */
#include "host/tween/PathTween.h"

#include "host/core/Error.h"
#include "host/core/Log.h"

namespace motte::inline host {
namespace {

constexpr int kMaxResolution = 1000;

/// The point at `t` between `b` and `c`.
Vector3 CatmullRom(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
  return b + ((c - a) + ((2 * a - 5 * b + 4 * c - d) + (3 * (b - c) + d - a) * t) * t) * (t / 2);
}

}  // namespace

PathTween::PathTween(Transform& transform, Route route, float duration)
    : Tween(duration), _transform(transform), _route(std::move(route)) {
  if (_route.points.empty()) throw Error("A path needs a point");
}

PathTween& PathTween::SetLookAhead(float share) {
  _lookAt.reset();
  _lookAhead = share;
  return *this;
}

PathTween& PathTween::SetLookAt(Vector3 worldPoint) {
  _lookAhead.reset();
  _lookAt = worldPoint;
  return *this;
}

float PathTween::Prepare() {
  const Vector3 start = _route.isLocal ? _transform->localPosition() : _transform->position();
  std::vector<Vector3> points = _route.points;
  if (isRelative) {
    for (Vector3& point : points) point += start;
  }
  const bool leadsIn = Distance(points.front(), start) > 1e-5F;
  if (leadsIn) points.insert(points.begin(), start);
  Lay(points);
  // The start is no given point, so it must not shift the indices: from x = 0 to points at 3 and
  // 5, the distances 0, 3, 5 become 3, 5.
  if (leadsIn) _waypointDistances.erase(_waypointDistances.begin());
  // The length, from which Tween::Start works out the time of a speed-based tween.
  return _cornerDistances.back();
}

void PathTween::Lay(const std::vector<Vector3>& points) {
  const auto addCorner = [this](Vector3 corner) {
    _cornerDistances.push_back(_corners.empty() ? 0 : _cornerDistances.back() + Distance(_corners.back(), corner));
    _corners.push_back(corner);
  };
  const int pieces = _route.type == PathType::CatmullRom ? std::clamp(_route.resolution, 1, kMaxResolution) : 1;

  for (size_t index = 0; index < points.size(); ++index) {
    const Vector3 from = points[index];
    addCorner(from);
    _waypointDistances.push_back(_cornerDistances.back());
    if (index + 1 == points.size()) break;

    // Beyond its ends the path is taken to run straight on.
    const Vector3 to = points[index + 1];
    const Vector3 before = index > 0 ? points[index - 1] : 2 * from - to;
    const Vector3 after = index + 2 < points.size() ? points[index + 2] : 2 * to - from;
    // Both ends are added by the outer loop, so a resolution of 10 adds 9 corners here.
    for (int piece = 1; piece < pieces; ++piece) {
      addCorner(CatmullRom(before, from, to, after, static_cast<float>(piece) / static_cast<float>(pieces)));
    }
  }
}

Vector3 PathTween::PointAt(float distance) const {
  // `next` is the first corner beyond the distance, so the divisor below is above 0 even where
  // corners coincide.
  const size_t next = std::ranges::upper_bound(_cornerDistances, distance) - _cornerDistances.begin();
  if (next == 0) return _corners.front();
  if (next == _corners.size()) return _corners.back();
  const float passed = _cornerDistances[next - 1];
  return Lerp(_corners[next - 1], _corners[next], (distance - passed) / (_cornerDistances[next] - passed));
}

Vector3 PathTween::HeadingAt(float distance) const {
  const float length = _cornerDistances.back();
  const float reach = std::clamp(*_lookAhead, 1e-3F, 1.0F) * length;
  // Near the end the stretch is held back instead of shortened: on a path of 100 with a reach of
  // 10, at 95 it runs from 90 to 100.
  const float ahead = std::min(distance + reach, length);
  const Vector3 heading = PointAt(ahead) - PointAt(ahead - reach);
  const Handle<Transform> parent = _transform->parent();
  return _route.isLocal && parent ? parent->localToWorld().TransformVector(heading) : heading;
}

void PathTween::Apply(const Moment& moment) {
  // An ease that overshoots is held at the ends of the path. A custom ease may run other code, so
  // the transform is checked after it.
  const float distance = Clamp01(ShareAt(moment.time)) * _cornerDistances.back();
  if (!_transform) return;
  const Vector3 point =
      PointAt(distance) + (_corners.back() - _corners.front()) * static_cast<float>(moment.increments);
  if (_route.isLocal) {
    _transform->SetLocalPosition(point);
  } else {
    _transform->SetPosition(point);
  }
  if (_lookAt) Face(*_lookAt - _transform->position());
  if (_lookAhead) Face(HeadingAt(distance));
  // Before the start counts as -1, so that a waypoint at 0 is passed on the way in.
  ReportWaypoints(moment.time < 0 ? -1 : distance, moment.notify);
}

void PathTween::Face(Vector3 worldDirection) {
  const float length = Length(worldDirection);
  if (_route.mode == PathMode::Ignore || !(length > 0)) return;
  if (_route.mode == PathMode::Full3D) {
    return _transform->SetRotation(Quaternion::LookRotation(worldDirection / length));
  }

  // Towards (-1, 1) a mirrored object turns half round about y, and the angle is 45 degrees.
  const bool isMirrored = _route.mode == PathMode::Sidescroller2D && worldDirection.x < 0;
  const float angle = std::atan2(worldDirection.y, isMirrored ? -worldDirection.x : worldDirection.x);
  _transform->SetEulerAngles({0, isMirrored ? 180.0F : 0, angle / kRadiansPerDegree});
}

void PathTween::ReportWaypoints(float distance, bool notify) {
  // Kept up even in silence, so that a skipped stretch is not reported later.
  const float from = std::exchange(_lastDistance, distance);
  if (!notify || !onWaypointChange) return;
  const int count = static_cast<int>(_waypointDistances.size());
  for (int step = 0; step < count; ++step) {
    const int index = distance > from ? step : count - 1 - step;
    const float place = _waypointDistances[index];
    // The place left does not count and the one reached does: from 3 to 5 reports 5, and back
    // again reports 3.
    const bool isPassed = (from < place && place <= distance) || (distance <= place && place < from);
    if (isPassed) LogFailureOf([&] { onWaypointChange(index); });
  }
}

}  // namespace motte::inline host
