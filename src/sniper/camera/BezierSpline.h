#pragma once

#include <vector>

#include "host/core/Maths.h"
#include "host/scene/Component.h"

namespace motte {

/// How the two tangent points of a control point are tied together.
struct BezierConstraintType {
  /// The other tangent is the leading one reflected through the control point.
  static constexpr int MIRROR = 0;
  static constexpr int FREE = 1;
  /// The other tangent keeps its distance from the control point, on the line of the leading one.
  static constexpr int ALIGN = 2;
};

/// A chain of cubic Bézier curves, authored in the spline object's local space. Control point i is point 3i, with
/// its backward tangent point at 3i - 1 and its forward one at 3i + 1; n curves take 3n + 1 points. Points along the
/// whole spline are found by length, measured once in world units; points along one curve by its parameter.
class BezierSpline : public Component {
 public:
  /// A parameter outside -1..1 keeps only its fraction, and a negative one counts back from the end.
  static float Wrap(float percent);
  /// `rTime` is clamped to 0..1.
  static Vector3 GetCubicPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float rTime);
  static Vector3 GetQuadradicPoint(Vector3 p0, Vector3 p1, Vector3 p2, float rTime);
  static Vector3 GetFirstQuadradicDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float rTime);

  /// The world point at that share of the whole length.
  Vector3 GetPoint(float rPercent);
  /// The world point at a parameter of one curve. Throws `Error` for a curve that the spline lacks.
  Vector3 GetPoint(int rCurveIndex, float rPercent) const;
  /// The curve, and the parameter on it, at that share of the whole length. A spline that measures nothing, or
  /// whose rounding leaves the share past every curve, gives its last curve at 1.
  std::tuple<int, float> GetCurvePercent(float rPercent);
  /// The world tangent of a curve at a parameter, per unit of the parameter.
  Vector3 GetVelocity(int rCurveIndex, float rPercent) const;
  Vector3 GetDirection(int rCurveIndex, float rPercent) const { return Normalized(GetVelocity(rCurveIndex, rPercent)); }

  /// Measures every curve with `mSegments` straight pieces, in world units, and gives the total.
  float CalculateCurveLengths();
  /// Measured when it is not yet.
  float Length();
  int CurveCount() const { return (static_cast<int>(mPoints.size()) - 1) / 3; }
  int ControlPointCount() const { return CurveCount() + 1; }
  const std::vector<Vector3>& Points() const { return mPoints; }
  int Segments() const { return mSegments; }
  bool Straight() const { return mStraight; }
  bool Loop() const { return mLoop; }
  /// Turned on, the last control point moves onto the first and takes its constraint.
  void SetLoop(bool loop);

  // Points by control point. A point that the spline lacks reads as (0, 0, 0), and setting it does nothing; the
  // tangents wrap around the ends of a looping spline.
  Vector3 GetControlPoint(int index) const;
  /// Moves its tangent points by as much; on a looping spline the first and the last control point move together.
  void SetControlPoint(int index, Vector3 point);
  Vector3 GetBackwardTangentPoint(int index) const;
  /// Then the other tangent follows the constraint.
  void SetBackwardTangentPoint(int index, Vector3 point);
  Vector3 GetForwardTangentPoint(int index) const;
  void SetForwardTangentPoint(int index, Vector3 point);
  /// Any point by its own index, control points and tangent points alike.
  Vector3 GetTanControlPoint(int pointIndex) const;
  /// A control point moves as `SetControlPoint`, a tangent point as the tangent setters.
  void SetTanControlPoint(int pointIndex, Vector3 point);
  /// `MIRROR` for a control point that the list lacks.
  int GetControlPointConstraint(int index) const;
  /// Then applies it, led by the backward tangent.
  void SetControlPointConstraint(int index, int constraint);
  /// Places the tangent that does not lead as the constraint wants; every control point's when `rIndex` is negative.
  void ApplyControlPointConstraint(int rIndex, bool rLeadWithBackwardCP);

  /// Appends a curve that runs on 3 units along the local z axis; a spline without points is reset instead.
  void AddControlPoint();
  /// Splits the curve that ends at control point `index` at its middle, so the shape stays as it was. At 0 or below,
  /// a curve is put in front, 3 units back along the local z axis; past the end, one is appended.
  void InsertControlPoint(int index);
  /// Takes out a control point with its tangents, joining its neighbours. A spline keeps at least one curve.
  void DeleteControlPoint(int index);
  /// One straight curve of length 3 along the local z axis.
  void Reset();

  std::string Id;
  /// In the object's local space.
  std::vector<Vector3> mPoints{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
  /// One a control point.
  std::vector<int> mControlConstraints{BezierConstraintType::MIRROR, BezierConstraintType::MIRROR};
  /// Straight pieces a curve when measuring.
  int mSegments = 10;
  bool mStraight = false;
  bool mLoop = false;
  /// In world units; 0 until measured.
  float mLength = 0;
  /// One a curve.
  std::vector<float> mCurveLengths{3};

 private:
  /// Where the backward and forward tangent of a control point lie; -1 where there is none.
  int BackwardIndex(int index) const;
  int ForwardIndex(int index) const;
  bool HasControlPoint(int index) const { return index >= 0 && index < ControlPointCount(); }
  Vector3 PointAt(int pointIndex) const;
  void MovePoint(int pointIndex, Vector3 point);
  void Constrain(int index, bool leadWithBackward);
};

}  // namespace motte
