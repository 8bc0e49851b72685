/*
 * Describes the city camera's component types to the `Types` registry it is given, pairing each
 * listed member with a name string. It keeps no state of its own: everything it says goes into
 * `types`.
 */
#include "host/core/Describe.h"
#include "worldmap/city/camera/MainCityCameraDepth.h"
#include "worldmap/city/camera/SceneMove.h"

namespace motte {

// The descriptions hold member pointers and flags and read no values, so no camera object has to
// exist when this runs.
void DescribeWorldmapCityCamera(Types& types) {
  // Each name is a plain string beside its member pointer, so renaming a C++ member leaves the
  // described name as it was, and the compiler checks the pointer but not the spelling.
  // `IsEnlarge`, `isMove` and `isTouchTwo` go through the static calls because they belong to the
  // class and not to an object.
  types.Class<SceneMove, Component>("SceneMove")
      .StaticMethod("IsEnlarge", &SceneMove::IsEnlarge)
      .Method("isCanMove", &SceneMove::isCanMove)
      .Method("SlowDown", &SceneMove::SlowDown)
      .Method("moveToVector", &SceneMove::moveToVector)
      .Field("isMoveY", &SceneMove::isMoveY, kScriptStored)
      .Field("speed", &SceneMove::speed, kScriptStored)
      .Field("slowDown", &SceneMove::slowDown, kScriptStored)
      .Field("minMove", &SceneMove::minMove, kScriptStored)
      .Field("minFov", &SceneMove::minFov, kScriptStored)
      .Field("maxFov", &SceneMove::maxFov, kScriptStored)
      .Field("sensitivity", &SceneMove::sensitivity, kScriptStored)
      .Field("lastview", &SceneMove::lastview, kScriptStored)
      .Field("minX", &SceneMove::minX, kScriptStored)
      .Field("maxX", &SceneMove::maxX, kScriptStored)
      .Field("minY", &SceneMove::minY, kScriptStored)
      .Field("maxY", &SceneMove::maxY, kScriptStored)
      .Field("maxField", &SceneMove::maxField, kScriptStored)
      .Field("smoothTime", &SceneMove::smoothTime, kScriptStored)
      .Field("mousePressStatus", &SceneMove::mousePressStatus, kScriptStored)
      .Field("isMoveEnd", &SceneMove::isMoveEnd, kScriptStored)
      .Field("lastPosition", &SceneMove::lastPosition, kScriptStored)
      .Field("moveVector", &SceneMove::moveVector, kScriptStored)
      .Field("oldPosition1", &SceneMove::oldPosition1, kScriptStored)
      .Field("oldPosition2", &SceneMove::oldPosition2, kScriptStored)
      .Field("distance", &SceneMove::distance, kScriptStored)
      .Field("flag", &SceneMove::flag, kScriptStored)
      .Field("cameraVelocity", &SceneMove::cameraVelocity, kScriptStored)
      .StaticField("isMove", &SceneMove::isMove)
      .StaticField("isTouchTwo", &SceneMove::isTouchTwo);

  // Described with its base alone, so this adds no member names for it.
  types.Class<MainCityCameraDepth, Component>("MainCityCameraDepth");
}

}  // namespace motte
