/*
 * Keeps each group down to one toggle that is on, by way of a shared list of the enabled ones. A
 * change goes through Set to Apply, which fades the sprite, turns the others of the group off and
 * only then notifies.
 */
#include "ui/toolkit/controls/UIToggle.h"

#include "ui/toolkit/tweens/UIPropertyTweener.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {
namespace {

constexpr float kFadeSeconds = 0.15F;

std::vector<Handle<UIToggle>>& EnabledToggles() { return Singleton<std::vector<Handle<UIToggle>>>(); }

}  // namespace

Handle<UIToggle> UIToggle::GetActiveToggle(int group) {
  for (const Handle<UIToggle>& toggle : EnabledToggles()) {
    if (toggle->group == group && toggle->value()) return toggle;
  }
  return {};
}

void UIToggle::OnEnable() {
  // Another of its group was chosen while it was away.
  const bool isOusted = _started && _value && group != 0 && GetActiveToggle(group);
  // Added after the check above, so that GetActiveToggle could not find this toggle itself.
  EnabledToggles().emplace_back(this);
  if (isOusted) SetValue(false);
}

void UIToggle::OnDisable() { std::erase(EnabledToggles(), Handle<UIToggle>(this)); }

void UIToggle::OnFirstFrame() {
  _started = true;
  Apply(true, true);
}

void UIToggle::OnClick() {
  if (!_value || group == 0 || optionCanBeNone) SetValue(!_value);
}

void UIToggle::Set(bool value, bool notify) {
  if (std::exchange(_value, value) == value) return;
  // Before the first frame the last one that is set wins, and nobody is told.
  if (_started || isActiveAndEnabled()) Apply(instantTween || !_started || !isActiveAndEnabled(), notify && _started);
}

void UIToggle::Apply(bool instant, bool notify) {
  // Taken up front, because a listener of `onChange` may destroy this toggle before the object is
  // notified.
  const Handle<SceneObject> object = sceneObject();
  if (activeSprite) UITweenAlpha::Begin(activeSprite->sceneObject(), instant ? 0 : kFadeSeconds, _value ? 1 : 0);
  // Loops over a copy: the listeners that SetValue runs may enable or disable toggles, which
  // changes the list.
  for (const Handle<UIToggle>& other : std::vector(EnabledToggles())) {
    if (_value && group != 0 && other && other.get() != this && other->group == group) other->SetValue(false);
  }
  if (!notify || isDestroyed()) return;
  ExecuteAs(current, *this, onChange);
  Notify(object, &UIEventReceiver::OnChange);
}

}  // namespace motte
