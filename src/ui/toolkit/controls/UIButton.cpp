/*
 * Turns pointer events and enabling into one of four states, and paints that state on a widget.
 * The handlers end in `SetState`, which passes on to `ShowColor` and `ShowSprite`. Both compare
 * the widget with what the button last gave it, and adopt any other look as the new normal one
 * before they apply the state. That memory must therefore be updated with each change the button
 * makes to the widget.
 */
#include "ui/toolkit/controls/UIButton.h"

#include "host/physics/Collider.h"
#include "host/tween/Tweens.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte {
namespace {

Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace

Handle<UIWidget> UIButton::widget() const {
  return (tweenTarget ? *tweenTarget : sceneObject()).GetComponent<UIWidget>();
}

bool UIButton::isEnabled() const {
  const Handle<Collider> collider = GetComponent<Collider>();
  return enabled() && (!collider || collider->enabled());
}

void UIButton::SetIsEnabled(bool isEnabled) {
  const Handle<Collider> collider = GetComponent<Collider>();
  if (collider) collider->SetEnabled(isEnabled);
  // With a collider the component stays enabled and the collider alone carries the disabled state;
  // without one the component itself is switched off.
  SetEnabled(isEnabled || collider);
  SetState(restingState(), true);
}

bool UIButton::wasRepainted() const {
  // Alpha is forced to 1 on both sides, so fading the widget from outside does not count as a
  // repaint.
  return _shownColor && widget() && WithAlpha(widget()->color(), 1) != *_shownColor;
}

Color UIButton::defaultColor() const {
  if (_defaultColor && !wasRepainted()) return *_defaultColor;
  return widget() ? widget()->color() : kWhite;
}

void UIButton::SetDefaultColor(Color color) {
  _defaultColor = color;
  // Forgetting the shown colour makes `wasRepainted` false, so `ShowColor` takes the new default
  // and not the widget's current colour. Before anything was shown, the value is only stored.
  if (std::exchange(_shownColor, std::nullopt)) ShowColor(true);
}

std::string UIButton::normalSprite() const {
  const Handle<UISprite> sprite = widget().As<UISprite>();
  const bool wasReplaced = sprite && _shownSprite && sprite->spriteName() != *_shownSprite;
  if (_normalSprite && !wasReplaced) return *_normalSprite;
  return sprite ? sprite->spriteName() : "";
}

void UIButton::SetNormalSprite(std::string name) {
  _normalSprite = std::move(name);
  if (std::exchange(_shownSprite, std::nullopt)) ShowSprite();
}

UIButton::State UIButton::restingState() const {
  if (!isEnabled()) return State::Disabled;
  const std::optional<UITouch> touch = UICamera::currentTouch();
  const Handle<SceneObject> self = sceneObject();
  const bool isHovered =
      isActiveAndEnabled() && UICamera::hoveredObject() == self && (!touch || touch->current == self);
  return isHovered ? State::Hover : State::Normal;
}

void UIButton::OnHover(bool /*isOver*/) { SetState(restingState()); }
void UIButton::OnPress(bool isPressed) { SetState(isPressed && isEnabled() ? State::Pressed : restingState()); }
void UIButton::OnDragOut() { SetState(restingState()); }

void UIButton::OnDragOver() {
  const std::optional<UITouch> touch = UICamera::currentTouch();
  // Only a press that began on this button shows as pressed again when the pointer comes back.
  if (touch && touch->pressed.get() == &sceneObject()) OnPress(true);
}

void UIButton::OnClick() {
  if (isEnabled()) ExecuteAs(current, *this, onClick);
}

void UIButton::SetState(State state, bool instant) {
  // The state is stored even when nothing is redrawn; `instant` forces a redraw of an unchanged
  // state.
  if (std::exchange(_state, state) == state && !instant) return;
  ShowColor(instant || !isActiveAndEnabled());
  ShowSprite();
}

void UIButton::Paint(Color color) {
  _shownColor = WithAlpha(color, 1);
  widget()->SetColor(WithAlpha(color, widget()->alpha()));
}

void UIButton::ShowColor(bool instant) {
  if (_fade) std::exchange(_fade, nullptr)->Kill();
  if (!widget()) return;
  // Fixed before painting, because afterwards the widget holds the colour of a state and no longer
  // the normal one.
  const Color normal = *(_defaultColor = defaultColor());
  // The order must match `State`, whose value is the index. The disabled colour replaces the
  // normal one instead of tinting it.
  const Color inStateOrder[] = {normal, normal * hover, normal * pressed, disabledColor};
  const Color wanted = inStateOrder[static_cast<int>(_state)];
  if (instant || !(duration > 0)) return Paint(wanted);

  // Records the starting colour as the button's own; otherwise the first step could take it for a
  // repaint and stop painting.
  Paint(widget()->color());
  const auto step = [this](const Value& color) {
    if (widget() && !wasRepainted()) Paint(FromValue<Color>(color));
  };
  _fade = Tweens::To([from = *_shownColor] { return Value(from); }, {this, step}, wanted, duration);
  _fade->isTimeScaleIndependent = true;
}

void UIButton::ShowSprite() {
  const Handle<UISprite> sprite = widget().As<UISprite>();
  if (!sprite) return;
  _normalSprite = normalSprite();
  const std::string* const inStateOrder[] = {&*_normalSprite, &hoverSprite, &pressedSprite, &disabledSprite};
  const std::string& wanted = *inStateOrder[static_cast<int>(_state)];
  _shownSprite = wanted.empty() ? *_normalSprite : wanted;
  sprite->SetSpriteName(*_shownSprite);
}

}  // namespace motte
