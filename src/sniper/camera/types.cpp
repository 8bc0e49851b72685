/*
 * Registers the two camera components with the type system, giving each its exposed name and
 * binding its members to names by pointer. The names are plain strings apart from the C++
 * identifiers, so renaming a member in C++ does not rename what is exposed here.
 */
#include "host/core/Describe.h"
#include "host/scene/Transform.h"
#include "host/tween/AnimationCurve.h"
#include "sniper/camera/BezierSpline.h"
#include "sniper/camera/BulletPath.h"

namespace motte {

void DescribeSniperCamera(Types& types) {
  // Authored in scenes; scripts reach it only through the bullet camera.
  types.Class<BezierSpline, Component>("Vantrel_Core.BezierSpline")
      .Unlisted()
      .Field("Id", &BezierSpline::Id, kStored)
      .Field("mPoints", &BezierSpline::mPoints, kStored)
      .Field("mControlConstraints", &BezierSpline::mControlConstraints, kStored)
      .Field("mSegments", &BezierSpline::mSegments, kStored)
      .Field("mStraight", &BezierSpline::mStraight, kStored)
      .Field("mLoop", &BezierSpline::mLoop, kStored)
      .Field("mLength", &BezierSpline::mLength, kStored)
      .Field("mCurveLengths", &BezierSpline::mCurveLengths, kStored);

  // Run is the one method exposed. The tuning fields carry a different flag from flyTime, start
  // and end, which Run overwrites at the start of each flight, so values set in them beforehand
  // are lost.
  types.Class<BulletPath, Component>("Vantrel_Core.BulletPath")
      .Method("Run", &BulletPath::Run)
      .Field("time", &BulletPath::time, kScriptStored)
      .Field("RotateCamera", &BulletPath::RotateCamera, kScriptStored)
      .Field("PathEase", &BulletPath::PathEase, kScriptStored)
      .Field("Curve", &BulletPath::Curve, kScriptStored)
      .Field("BulletCurve", &BulletPath::BulletCurve, kScriptStored)
      .Field("ShakeAble", &BulletPath::ShakeAble, kScriptStored)
      .Field("ShakeInfo", &BulletPath::ShakeInfo, kScriptStored)
      .Field("flyTime", &BulletPath::flyTime, kStored)
      .Field("start", &BulletPath::start, kStored)
      .Field("end", &BulletPath::end, kStored);
}

}  // namespace motte
