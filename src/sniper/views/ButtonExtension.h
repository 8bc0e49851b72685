#pragma once

#include "host/canvas/PointerEvent.h"
#include "host/core/Callback.h"
#include "host/scene/Component.h"

namespace motte::inline host {
class Button;
}  // namespace motte::inline host

namespace motte {

/// Beside a canvas button, passes its clicks, or its presses and releases, to a script function.
class ButtonExtension : public Component, public PointerHandler {
 public:
  /// The button of its object, as it was when the component was created.
  Handle<Button> GetButton() const { return _button; }
  /// Removes every click listener, those of the template too, and the press function; then `f` hears the clicks.
  void AddButtonClickListener(const Action& f);
  /// Removes every click listener; then `f` hears presses (true) and releases (false) while the button is
  /// interactable.
  void AddButtonDownUpListener(const Callback<void(bool)>& f);
  bool isPointDown() const { return _isPointDown; }

  bool Takes(PointerEventKind kind) const override {
    return kind == PointerEventKind::Down || kind == PointerEventKind::Up;
  }
  void OnPointerEvent(PointerEventKind kind, PointerEvent& event) override;

 protected:
  void OnCreate() override;

 private:
  Handle<Button> _button;
  bool _isPointDown = false;
  Callback<void(bool)> _buttonDownUpCall;
};

}  // namespace motte
