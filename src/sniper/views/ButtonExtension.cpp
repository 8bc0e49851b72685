/*
 * Caches the object's button, then serves input in two ways: clicks go through the button's own
 * listener list, while presses and releases arrive as pointer events. Registering for one kind
 * drops the other, so the component serves one script function at a time.
 */
#include "sniper/views/ButtonExtension.h"

#include "host/canvas/Button.h"
#include "host/core/Log.h"
#include "host/scene/SceneObject.h"

namespace motte {

void ButtonExtension::OnCreate() { _button = GetComponent<Button>(); }

void ButtonExtension::AddButtonClickListener(const Action& f) {
  _button->onClick->RemoveAllListeners();
  _buttonDownUpCall = nullptr;
  if (f) _button->onClick->AddListener(f);
}

void ButtonExtension::AddButtonDownUpListener(const Callback<void(bool)>& f) {
  _button->onClick->RemoveAllListeners();
  _buttonDownUpCall = f;
}

void ButtonExtension::OnPointerEvent(PointerEventKind kind, PointerEvent& /*event*/) {
  if (!_button || !_button->IsInteractable()) return;
  const bool down = kind == PointerEventKind::Down;
  Log::Info(down ? ">>> ButtonExtend >> OnPointerDown > button down ..."
                 : ">>> ButtonExtend >> OnPointerUp > button up ...");
  _isPointDown = down;
  _buttonDownUpCall(down);
}

}  // namespace motte
