/*
 * Keeps a chain of cubic Bezier curves in one array of local points and finds places on it by
 * share of the total length. Curve c uses points 3c to 3c + 3, so neighbouring curves share a
 * control point and the two points between are tangents. Edits move points, let the control
 * point's constraint adjust the opposite tangent, and then measure the curves again, because
 * `GetCurvePercent` relies on those lengths. Points are stored in local space but measured in
 * world space, so the lengths hold for the transform's scale at that moment.
 */
#include "sniper/camera/BezierSpline.h"

#include <fmt/format.h>

#include <cmath>

#include "host/core/Error.h"
#include "host/scene/Transform.h"

namespace motte {

// Brings a share into 0 to 1: 2.25 becomes 0.25 and -0.25 becomes 0.75. Exactly 1 stays 1, so the
// end of a curve can be reached, while 2 and -1 become 0.
float BezierSpline::Wrap(float percent) {
  if (percent < -1 || percent > 1) percent = std::fmod(percent, 1.0F);
  return percent < 0 ? percent + 1 : percent;
}

// The four weights add up to 1; at 0.5 they are 1/8, 3/8, 3/8 and 1/8. Times outside 0 to 1 give
// the end points.
Vector3 BezierSpline::GetCubicPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float rTime) {
  const float t = Clamp01(rTime);
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vector3 BezierSpline::GetQuadradicPoint(Vector3 p0, Vector3 p1, Vector3 p2, float rTime) {
  const float t = Clamp01(rTime);
  const float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vector3 BezierSpline::GetFirstQuadradicDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float rTime) {
  const float t = Clamp01(rTime);
  return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

// The length share picks the curve, and the rest serves directly as that curve's parameter. Equal
// steps of `rPercent` therefore need not be equal distances within one curve.
Vector3 BezierSpline::GetPoint(float rPercent) {
  const auto [curve, percent] = GetCurvePercent(rPercent);
  return GetPoint(curve, percent);
}

Vector3 BezierSpline::GetPoint(int rCurveIndex, float rPercent) const {
  // Keeps the read of four points inside the array; a spline without curves ends here too.
  if (rCurveIndex < 0 || rCurveIndex >= CurveCount()) {
    throw Error(fmt::format("The spline {} has no curve {}", ToString(), rCurveIndex));
  }
  const auto* p = &mPoints[static_cast<size_t>(rCurveIndex) * 3];
  return transform().TransformPoint(GetCubicPoint(p[0], p[1], p[2], p[3], Wrap(rPercent)));
}

// Example: with lengths 2 and 6, a share of 0.5 is a distance of 4. That lies 2 past the first
// curve, so the result is curve 1 at 2/6.
std::tuple<int, float> BezierSpline::GetCurvePercent(float rPercent) {
  // Stored lengths that do not fit the curves are measured again rather than read past.
  if (mLength == 0 || mCurveLengths.size() != static_cast<size_t>(std::max(CurveCount(), 0))) CalculateCurveLengths();
  const float percent = Wrap(rPercent);
  const int last = CurveCount() - 1;
  if (percent == 0) return {0, 0.0F};
  if (percent == 1) return {last, 1.0F};

  const float distance = percent * mLength;
  float passed = 0;
  for (int curve = 0; curve <= last; ++curve) {
    const float length = mCurveLengths[static_cast<size_t>(curve)];
    // A curve of length zero fails this test, so the division does not meet a zero.
    if (distance < passed + length) return {curve, (distance - passed) / length};
    passed += length;
  }
  // Reached when rounding leaves the distance at or beyond the summed lengths.
  return {last, 1.0F};
}

// The derivative by the curve's own parameter, not by time or distance. The points 0, 1, 2, 3
// along z give 3 along z throughout. It is transformed as a vector, so the object's position does
// not enter.
Vector3 BezierSpline::GetVelocity(int rCurveIndex, float rPercent) const {
  if (rCurveIndex < 0 || rCurveIndex >= CurveCount()) {
    throw Error(fmt::format("The spline {} has no curve {}", ToString(), rCurveIndex));
  }
  const auto* p = &mPoints[static_cast<size_t>(rCurveIndex) * 3];
  const float t = Clamp01(Wrap(rPercent));
  const float u = 1 - t;
  const Vector3 local = 3 * u * u * (p[1] - p[0]) + 6 * u * t * (p[2] - p[1]) + 3 * t * t * (p[3] - p[2]);
  return transform().localToWorld().TransformVector(local);
}

// Adds up straight chords, so a bent curve comes out slightly short, and less so with more
// segments. `previous` carries over between curves because one ends where the next begins.
float BezierSpline::CalculateCurveLengths() {
  const int curves = CurveCount();
  mLength = 0;
  mCurveLengths.assign(static_cast<size_t>(std::max(curves, 0)), 0.0F);
  if (curves <= 0) return mLength;

  Vector3 previous = GetPoint(0, 0);
  const int segments = std::max(mSegments, 1);
  for (int curve = 0; curve < curves; ++curve) {
    float length = 0;
    for (int segment = 1; segment <= segments; ++segment) {
      // The last segment asks for exactly 1, which `Wrap` leaves alone; were it turned into 0, the
      // last chord would jump back to the curve's start.
      const Vector3 point = GetPoint(curve, static_cast<float>(segment) / static_cast<float>(segments));
      length += Distance(previous, point);
      previous = point;
    }
    mCurveLengths[static_cast<size_t>(curve)] = length;
    mLength += length;
  }
  return mLength;
}

// Zero stands for not measured, so a spline whose points coincide is measured again at each call.
float BezierSpline::Length() { return mLength == 0 ? CalculateCurveLengths() : mLength; }

// Closing gives the last control point the constraint and place of the first. Opening leaves the
// points where they are.
void BezierSpline::SetLoop(bool loop) {
  mLoop = loop;
  if (!loop || CurveCount() <= 0) return;
  const int last = ControlPointCount() - 1;
  mControlConstraints.resize(static_cast<size_t>(ControlPointCount()), BezierConstraintType::MIRROR);
  mControlConstraints[static_cast<size_t>(last)] = GetControlPointConstraint(0);
  SetControlPoint(last, GetControlPoint(0));
}

// Example: control point 2 has its backward tangent at point 5. In a loop the first control point
// uses the last curve's second tangent, point 5 of 7. A result of -1 means there is none, which
// `PointAt` and `MovePoint` accept.
int BezierSpline::BackwardIndex(int index) const {
  if (!HasControlPoint(index)) return -1;
  if (index > 0) return 3 * index - 1;
  return mLoop && mPoints.size() >= 2 ? static_cast<int>(mPoints.size()) - 2 : -1;
}

// In a loop the last control point continues into the first curve, hence point 1.
int BezierSpline::ForwardIndex(int index) const {
  if (!HasControlPoint(index)) return -1;
  if (3 * index + 1 < static_cast<int>(mPoints.size())) return 3 * index + 1;
  return mLoop && mPoints.size() >= 2 ? 1 : -1;
}

Vector3 BezierSpline::PointAt(int pointIndex) const {
  return pointIndex >= 0 && pointIndex < static_cast<int>(mPoints.size()) ? mPoints[static_cast<size_t>(pointIndex)]
                                                                          : Vector3{};
}

void BezierSpline::MovePoint(int pointIndex, Vector3 point) {
  if (pointIndex >= 0 && pointIndex < static_cast<int>(mPoints.size()))
    mPoints[static_cast<size_t>(pointIndex)] = point;
}

Vector3 BezierSpline::GetControlPoint(int index) const {
  return HasControlPoint(index) ? PointAt(3 * index) : Vector3{};
}

void BezierSpline::SetControlPoint(int index, Vector3 point) {
  if (!HasControlPoint(index)) return;
  const Vector3 offset = point - PointAt(3 * index);
  // Both tangents shift with the control point, which keeps the bend around it. The offset was
  // taken before anything moved, and a missing tangent is skipped by `MovePoint`.
  for (const int tangent : {BackwardIndex(index), ForwardIndex(index)}) MovePoint(tangent, PointAt(tangent) + offset);
  MovePoint(3 * index, point);
  // The ends of a loop are two stored points in one place, so moving one must move the other.
  if (mLoop) {
    const int last = ControlPointCount() - 1;
    if (index == 0) MovePoint(3 * last, point);
    if (index == last) MovePoint(0, point);
  }
  CalculateCurveLengths();
}

Vector3 BezierSpline::GetBackwardTangentPoint(int index) const { return PointAt(BackwardIndex(index)); }

void BezierSpline::SetBackwardTangentPoint(int index, Vector3 point) {
  if (BackwardIndex(index) < 0) return;
  MovePoint(BackwardIndex(index), point);
  // The tangent just set leads, so the opposite one follows instead of undoing the change.
  ApplyControlPointConstraint(index, true);
}

Vector3 BezierSpline::GetForwardTangentPoint(int index) const { return PointAt(ForwardIndex(index)); }

void BezierSpline::SetForwardTangentPoint(int index, Vector3 point) {
  if (ForwardIndex(index) < 0) return;
  MovePoint(ForwardIndex(index), point);
  ApplyControlPointConstraint(index, false);
}

Vector3 BezierSpline::GetTanControlPoint(int pointIndex) const { return PointAt(pointIndex); }

void BezierSpline::SetTanControlPoint(int pointIndex, Vector3 point) {
  if (pointIndex < 0 || pointIndex >= static_cast<int>(mPoints.size())) return;
  // Tangents belong to the nearer control point: point 4 is the forward tangent of control point
  // 1, and point 5 the backward tangent of control point 2.
  const int nearest = (pointIndex + 1) / 3;
  switch (pointIndex % 3) {
    case 0:
      return SetControlPoint(nearest, point);
    case 1:
      return SetForwardTangentPoint(nearest, point);
    default:
      return SetBackwardTangentPoint(nearest, point);
  }
}

int BezierSpline::GetControlPointConstraint(int index) const {
  return index >= 0 && index < static_cast<int>(mControlConstraints.size())
             ? mControlConstraints[static_cast<size_t>(index)]
             : BezierConstraintType::MIRROR;
}

void BezierSpline::SetControlPointConstraint(int index, int constraint) {
  if (!HasControlPoint(index)) return;
  if (static_cast<int>(mControlConstraints.size()) <= index) {
    mControlConstraints.resize(static_cast<size_t>(index) + 1, BezierConstraintType::MIRROR);
  }
  mControlConstraints[static_cast<size_t>(index)] = constraint;
  ApplyControlPointConstraint(index, true);
}

// Example with the control point at z 3 and the leading tangent at z 1: `MIRROR` puts the other at
// z 5. `ALIGN` turns it to the opposite side but keeps its distance, so one that was 1 away lands
// at z 4. An end of an open spline has a single tangent and is left alone.
void BezierSpline::Constrain(int index, bool leadWithBackward) {
  const int leading = leadWithBackward ? BackwardIndex(index) : ForwardIndex(index);
  const int other = leadWithBackward ? ForwardIndex(index) : BackwardIndex(index);
  if (leading < 0 || other < 0) return;
  const Vector3 middle = GetControlPoint(index);
  const Vector3 lead = PointAt(leading) - middle;
  switch (GetControlPointConstraint(index)) {
    case BezierConstraintType::MIRROR:
      return MovePoint(other, middle - lead);
    case BezierConstraintType::ALIGN:
      return MovePoint(other, middle - Normalized(lead) * Distance(PointAt(other), middle));
    default:
      return;
  }
}

// A negative index applies the constraints to the whole spline.
void BezierSpline::ApplyControlPointConstraint(int rIndex, bool rLeadWithBackwardCP) {
  if (rIndex < 0) {
    for (int index = 0; index < ControlPointCount(); ++index) Constrain(index, rLeadWithBackwardCP);
  } else {
    Constrain(rIndex, rLeadWithBackwardCP);
  }
  CalculateCurveLengths();
}

void BezierSpline::AddControlPoint() {
  if (mPoints.empty()) return Reset();
  const Vector3 last = mPoints.back();
  for (const float step : {1.0F, 2.0F, 3.0F}) mPoints.push_back(last + Vector3{0, 0, step});
  // The points have been added by now, so the count less 2 is the former last control point, whose
  // constraint the new one takes over.
  const int before = GetControlPointConstraint(ControlPointCount() - 2);
  mControlConstraints.resize(static_cast<size_t>(ControlPointCount() - 1), BezierConstraintType::MIRROR);
  mControlConstraints.push_back(before);
  CalculateCurveLengths();
}

void BezierSpline::InsertControlPoint(int index) {
  if (mPoints.size() < 4) return Reset();
  if (index >= ControlPointCount()) return AddControlPoint();
  // Fills gaps first, so that the insertions below land at the right index.
  mControlConstraints.resize(static_cast<size_t>(ControlPointCount()), BezierConstraintType::MIRROR);
  if (index <= 0) {
    const Vector3 first = mPoints.front();
    mPoints.insert(mPoints.begin(), {first - Vector3{0, 0, 3}, first - Vector3{0, 0, 2}, first - Vector3{0, 0, 1}});
    mControlConstraints.insert(mControlConstraints.begin(), GetControlPointConstraint(0));
    CalculateCurveLengths();
    return;
  }

  // De Casteljau at the middle: the curve's two halves meet at the new control point.
  const auto at = mPoints.begin() + 3 * (index - 1);
  // Example along z: 0, 1, 2, 3 becomes 0, 0.5, 1, 1.5, 2, 2.5, 3, the same path with a control
  // point at 1.5. The old tangents are overwritten before the insertion, which invalidates `at`.
  const Vector3 p0 = at[0], p1 = at[1], p2 = at[2], p3 = at[3];
  const Vector3 a = Lerp(p0, p1, 0.5F), b = Lerp(p1, p2, 0.5F), c = Lerp(p2, p3, 0.5F);
  const Vector3 d = Lerp(a, b, 0.5F), e = Lerp(b, c, 0.5F), middle = Lerp(d, e, 0.5F);
  at[1] = a;
  at[2] = c;
  mPoints.insert(at + 2, {d, middle, e});
  mControlConstraints.insert(mControlConstraints.begin() + index, BezierConstraintType::ALIGN);
  CalculateCurveLengths();
}

void BezierSpline::DeleteControlPoint(int index) {
  if (!HasControlPoint(index) || CurveCount() < 2) return;
  const int last = ControlPointCount() - 1;
  // The first and the last go with the tangents on their inner side; the others with both of theirs.
  const int from = index == 0 ? 0 : index == last ? 3 * index - 2 : 3 * index - 1;
  // Example with 7 points: removing control point 1 erases points 2 to 4 and joins 0, 1, 5, 6 into
  // one curve; removing the last erases 4 to 6.
  mPoints.erase(mPoints.begin() + from, mPoints.begin() + from + 3);
  if (index < static_cast<int>(mControlConstraints.size()))
    mControlConstraints.erase(mControlConstraints.begin() + index);
  CalculateCurveLengths();
}

void BezierSpline::Reset() {
  mPoints = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
  mCurveLengths = {3};
  mControlConstraints = {BezierConstraintType::MIRROR, BezierConstraintType::MIRROR};
  mLoop = false;
  // Zero makes the next length query measure in world space, since the 3 stored above is the local
  // length.
  mLength = 0;
}

}  // namespace motte
