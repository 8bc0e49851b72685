#pragma once

#include "host/input/KeyCode.h"
#include "host/scene/SceneObject.h"

namespace motte {

/// Base of the components that react to the pointer and the keys. `UICamera` calls the hooks of all enabled receivers
/// on the object whose collider was hit.
class UIEventReceiver : public Component {
 public:
  /// Calls the hook on each enabled receiver of the object, if that still exists. A failure is logged.
  template <class... Parameters, class... Args>
  static void Notify(Handle<SceneObject> object, void (UIEventReceiver::*hook)(Parameters...), Args... arguments) {
    ForEach(object, [&](UIEventReceiver& receiver) { (receiver.*hook)(arguments...); });
  }

  virtual void OnHover(bool /*isOver*/) {}
  virtual void OnPress(bool /*isPressed*/) {}
  /// Pressed and released on the object without straying far.
  virtual void OnClick() {}
  /// Follows the second of two quick clicks.
  virtual void OnDoubleClick() {}
  /// The keyboard selection came or went.
  virtual void OnSelect(bool /*isSelected*/) {}
  virtual void OnTooltip(bool /*show*/) {}
  /// 0.1 for each notch of the wheel away from the player.
  virtual void OnScroll(float /*delta*/) {}

  // These go to the object that was pressed. The delta is in screen pixels.
  virtual void OnDragStart() {}
  virtual void OnDrag(Vector2 /*delta*/) {}
  virtual void OnDragEnd() {}

  // These go to the object that a drag passes over.
  virtual void OnDragOver() {}
  virtual void OnDragOut() {}
  virtual void OnDrop(Handle<SceneObject> /*dropped*/) {}

  /// Goes to the selected object.
  virtual void OnKey(KeyCode /*key*/) {}
  /// A control on the object changed its value.
  virtual void OnChange() {}
  virtual void OnSubmit() {}

 private:
  static void ForEach(Handle<SceneObject> object, const std::function<void(UIEventReceiver&)>& call);
};

}  // namespace motte
