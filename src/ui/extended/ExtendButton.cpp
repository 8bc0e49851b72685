/*
 * Joins the toolkit's button to the rest of the interface. Presses arrive through the listener's
 * `onPress` and go on to a static callback that all instances share, so the receiver tells buttons
 * apart by the object and `publicEventType`.
 */
#include "ui/extended/ExtendButton.h"

#include "host/physics/BoxCollider.h"
#include "host/scene/SceneObject.h"
#include "ui/toolkit/controls/UIButton.h"
#include "ui/toolkit/events/UIEventListener.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte {

void ExtendButton::OnCreate() {
  UIEventListener::Append(UIEventListener::Get(sceneObject()).onPress, {this, &ExtendButton::ReportPress});
}

void ExtendButton::ReportPress(Handle<SceneObject> object, bool isPressed) const {
  // The flag is read at each press, so changing it takes effect from the next one.
  if (isEnablePublicEvent) onPublicPressEvent(object, isPressed, publicEventType);
}

void ExtendButton::SetButtonEnable(bool b) {
  // A sprite reads such a red as a level of grey.
  const Color color = b ? kWhite : Color{static_cast<float>(grayLv) / 255, 0, 0, 1};
  // Level2, for instance, gives a red of 2/255, about 0.008, with no green or blue.
  SetColor(color);
  if (const Handle<UIButton> button = GetComponent<UIButton>()) {
    button->disabledColor = color;
    button->SetDefaultColor(color);
    button->SetIsEnabled(b);
  }
  if (const Handle<BoxCollider> box = GetComponent<BoxCollider>()) box->SetEnabled(b);
}

void ExtendButton::SetColor(Color color) {
  if (const Handle<UISprite> sprite = GetComponent<UISprite>()) sprite->SetColor(color);
}

}  // namespace motte
