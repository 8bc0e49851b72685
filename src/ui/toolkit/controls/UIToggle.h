#pragma once

#include "ui/toolkit/events/EventDelegate.h"
#include "ui/toolkit/events/UIEventReceiver.h"

namespace motte {

class UIWidget;

/// A check box, or, with a group, a radio button. `onChange` also fires on its first frame, with the starting value.
class UIToggle : public UIEventReceiver {
 public:
  /// The toggle whose `onChange` is running.
  static inline Handle<UIToggle> current;

  /// The enabled toggle of the group that is on.
  static Handle<UIToggle> GetActiveToggle(int group);

  bool value() const { return _value; }
  void SetValue(bool value) { Set(value, true); }
  void Set(bool value, bool notify);

  void OnClick() override;

  /// Of the enabled toggles with one group other than 0, at most one is on.
  int group = 0;
  /// A click may turn the group's chosen toggle off.
  bool optionCanBeNone = false;
  /// Shown while the toggle is on.
  Handle<UIWidget> activeSprite;
  /// It appears and goes without a fade.
  bool instantTween = false;
  Ref<EventList> onChange = New<EventList>();

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  void Apply(bool instant, bool notify);

  bool _value = false;
  bool _started = false;
};

}  // namespace motte
