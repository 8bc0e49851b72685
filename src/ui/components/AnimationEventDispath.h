#pragma once

#include "host/scene/Component.h"

namespace motte {

/// Passes animation events on to the event bus. "HIT_left_2" sends "HIT" with one argument, the list of "left" and "2".
class AnimationEventDispath : public Component {
 public:
  /// To the handlers that are tied to its object.
  void AnimatorEvent(std::string_view eventMsg) const;
  /// To all handlers.
  void AnimatorEventGlobal(std::string_view eventMsg) const;
};

}  // namespace motte
