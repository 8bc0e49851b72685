#pragma once

#include "host/core/Callback.h"
#include "host/scene/Component.h"

namespace motte {

/// Reports a horizontal swipe over its object. It takes over `onDrag` and `onPress` of the object's listener.
class DragTabEventHandler : public Component {
 public:
  /// Called on release, with true for a swipe to the right.
  Callback<void(bool)> onDragTabEvent;

 protected:
  void OnFirstFrame() override;

 private:
  void OnPress(bool isPressed);

  float _travel = 0;
};

}  // namespace motte
