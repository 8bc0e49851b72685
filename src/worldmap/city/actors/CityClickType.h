#pragma once

#include <string>

#include "host/scene/Component.h"

namespace motte {

/// Tells the scripts what kind of city object was clicked.
class CityClickType : public Component {
 public:
  std::string TypeName;
};

}  // namespace motte
