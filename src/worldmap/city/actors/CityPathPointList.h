#pragma once

#include <vector>

#include "host/core/Maths.h"
#include "host/scene/Component.h"

namespace motte {

/// The points of a path through the city, kept on the scene for the scripts.
class CityPathPointList : public Component {
 public:
  std::vector<Vector2> pointList;
};

}  // namespace motte
