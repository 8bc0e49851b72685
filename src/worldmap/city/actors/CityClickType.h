#pragma once

#include <string>

#include "host/scene/Component.h"

namespace motte {

/// Tells the scripts what kind of city object was clicked.
class CityClickType : public Component {
 public:
  /// The kind, as the scripts name it; empty for none.
  std::string TypeName;
};

}  // namespace motte
