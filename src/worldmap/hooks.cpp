#include "ui/scripted/LuaBuildItems.h"
#include "worldmap/city/SceneMove.h"

namespace motte {

/// Tells the framework below what the world map and the city know.
void ConnectWorldmap() {
  LuaBuildItems::isMovingWithFingers = [] { return SceneMove::isTouchTwo; };
}

}  // namespace motte
