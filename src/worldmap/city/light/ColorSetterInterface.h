#pragma once

#include "host/scene/Component.h"

namespace motte {

/// What a day-light controller colours.
class ColorSetterInterface : public Component {
 public:
  /// `time` is the time of day, the place in the gradient from 0 to 1; `downVal` the darkening, 0 for none and 1 for
  /// black.
  virtual void SetColor(float time, float downVal) = 0;
};

}  // namespace motte
