#pragma once

#include "host/core/Hashtable.h"

namespace motte {

/// What stands on the map at (x, y), as the game server describes it.
class MapElementVO : public Object {
 public:
  int64_t elemId = 0;
  int elemType = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  Ref<Hashtable> content;
};

}  // namespace motte
