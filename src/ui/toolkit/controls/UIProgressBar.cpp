/*
 * Keeps a share of a track and lays out a foreground widget and a thumb to match. `SetValue`
 * stores the share, and only when the visible value changes on an active bar does it call
 * `ForceUpdate` and fire the events. Subclasses reshape the drawing through `drawnSpan` and
 * `thumbShare`, and read the pointer with `pointerShare`. Shares run from where the fill starts,
 * so inverted directions are mirrored at the widget's edge.
 */
#include "ui/toolkit/controls/UIProgressBar.h"

#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/widgets/UIBasicSprite.h"

namespace motte {

bool UIProgressBar::isHorizontal() const {
  return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
}

bool UIProgressBar::isInverted() const {
  return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
}

float UIProgressBar::value() const {
  if (numberOfSteps < 2) return _value;
  const auto gaps = static_cast<float>(numberOfSteps - 1);
  // Rounds to the nearest step: with 5 steps there are 4 gaps, so 0.6 becomes 2.4, then 2, and
  // gives 0.5.
  return std::round(_value * gaps) / gaps;
}

void UIProgressBar::SetValue(float value) {
  const float before = this->value();
  // The form of the test also turns a value that is not a number into 0.
  _value = value > 0 ? std::min(value, 1.0F) : 0;
  // Compares stepped values, so with 5 steps a move from 0.5 to 0.6 is stored but fires nothing.
  if (this->value() == before || !isActiveAndEnabled()) return;
  ForceUpdate();
  const Handle<SceneObject> object = sceneObject();
  ExecuteAs(current, *this, onChange);
  Notify(object, &UIEventReceiver::OnChange);
}

void UIProgressBar::OnFirstFrame() {
  ForceUpdate();
  if (foregroundWidget) foregroundWidget->onChange.Add({this, &UIProgressBar::ForceUpdate});
}

void UIProgressBar::ForceUpdate() {
  if (!foregroundWidget) return;
  Span span = drawnSpan();
  const Handle<UIBasicSprite> sprite = foregroundWidget.As<UIBasicSprite>();
  if (sprite && sprite->style() == UIBasicSprite::Style::Filled) {
    // Uses only the end of the span; where it starts has no effect on a filled sprite.
    sprite->SetFillAmount(span.to);
  } else {
    // Mirrors the span and swaps its ends to keep them in order: 0 to 0.3 becomes 0.7 to 1.
    if (isInverted()) span = {1 - span.to, 1 - span.from};
    foregroundWidget->SetDrawRegion(isHorizontal() ? Vector4{span.from, 0, span.to, 1}
                                                   : Vector4{0, span.from, 1, span.to});
  }
  if (thumb) PlaceThumb();
}

void UIProgressBar::PlaceThumb() {
  const Rect track = foregroundWidget->localRect();
  const float share = isInverted() ? 1 - thumbShare() : thumbShare();
  const Vector3 local = isHorizontal() ? Vector3{track.x + track.width * share, track.center().y}
                                       : Vector3{track.center().x, track.y + track.height * share};
  const Transform& space = foregroundWidget->transform();
  // Under a parent that is scaled to nothing, a world position cannot be turned back into a local one.
  if (const Vector3 scale = space.worldScale(); scale.x * scale.y * scale.z == 0) return;
  thumb->SetPosition(space.TransformPoint(local));
}

std::optional<float> UIProgressBar::pointerShare() const {
  const Handle<UIWidget> widget = foregroundWidget ? foregroundWidget : backgroundWidget;
  const std::optional<Vector3> world = widget ? UICamera::CurrentTouchOn(widget->transform()) : std::nullopt;
  if (!world) return std::nullopt;
  const Vector3 local = widget->transform().InverseTransformPoint(*world);
  const Rect track = widget->localRect();
  const float length = isHorizontal() ? track.width : track.height;
  // Keeps a track without length from being divided by.
  if (length <= 0) return std::nullopt;
  const float share = (isHorizontal() ? local.x - track.x : local.y - track.y) / length;
  return isInverted() ? 1 - share : share;
}

}  // namespace motte
