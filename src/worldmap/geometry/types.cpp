/*
 * Registers the static functions of `GeomUtil` in the type table, each under a string name that
 * here equals its C++ name.
 */
#include "host/core/Describe.h"
#include "worldmap/geometry/GeomUtil.h"

namespace motte {

void DescribeWorldmapGeometry(Types& types) {
  // `ConvertKeyToPoint` and `rotationPosition` each go in twice under one name. `Overload` lists
  // the parameter types to pick one, since the bare address of an overloaded function is
  // ambiguous; another function here that gains an overload needs the same.
  types.Class<GeomUtil>("GeomUtil")
      .StaticMethod("WorldPosToCellPos", &GeomUtil::WorldPosToCellPos)
      .StaticMethod("CellPosToWorldPos", &GeomUtil::CellPosToWorldPos)
      .StaticMethod("ConvertPointToKey", &GeomUtil::ConvertPointToKey)
      .StaticMethod("ConvertKeyToPoint", Overload<int>(&GeomUtil::ConvertKeyToPoint))
      .StaticMethod("ConvertKeyToPoint", Overload<std::string_view>(&GeomUtil::ConvertKeyToPoint))
      .StaticMethod("ConvertPixelLenToMeter", &GeomUtil::ConvertPixelLenToMeter)
      .StaticMethod("CheckPointInTriangle", &GeomUtil::CheckPointInTriangle)
      .StaticMethod("rotationPosition", Overload<Vector3, float>(&GeomUtil::rotationPosition))
      .StaticMethod("rotationPosition", Overload<Vector3, float, bool>(&GeomUtil::rotationPosition))
      .StaticMethod("IsIntersect", &GeomUtil::IsIntersect)
      .StaticMethod("GetIntersectPoint", &GeomUtil::GetIntersectPoint)
      .StaticMethod("GetCrossRectangleLinePoint", &GeomUtil::GetCrossRectangleLinePoint);
}

}  // namespace motte
