#pragma once

#include "ui/toolkit/events/EventDelegate.h"
#include "ui/toolkit/events/UIEventReceiver.h"

namespace motte {

inline namespace host {
class Tween;
}

class UIWidget;

/// Fires `onClick`, and shows its state through the colour and the sprite of a widget. It leaves the widget's alpha
/// alone, and a colour or sprite that the widget is given from outside becomes the normal one.
class UIButton : public UIEventReceiver {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  /// The button whose `onClick` is running.
  static inline Handle<UIButton> current;

  State state() const { return _state; }
  /// Whether it takes clicks. Setting it switches the object's collider too.
  bool isEnabled() const;
  void SetIsEnabled(bool isEnabled);

  /// The colour of the normal state: the widget's own, until one is set.
  Color defaultColor() const;
  void SetDefaultColor(Color color);
  /// The sprite of the normal state: the widget's own, until one is set.
  std::string normalSprite() const;
  void SetNormalSprite(std::string name);

  void OnHover(bool isOver) override;
  void OnPress(bool isPressed) override;
  void OnDragOver() override;
  void OnDragOut() override;
  void OnClick() override;

  /// The object whose widget shows the state; the button's own when empty.
  Handle<SceneObject> tweenTarget;
  /// Multiplied into the normal colour.
  Color hover{0.88F, 0.88F, 0.88F, 1}, pressed{0.72F, 0.72F, 0.72F, 1};
  Color disabledColor{0.5F, 0.5F, 0.5F, 1};
  /// The seconds that a change of colour takes.
  float duration = 0.1F;
  /// A state without a sprite of its own shows the normal one.
  std::string hoverSprite, pressedSprite, disabledSprite;
  Ref<EventList> onClick = New<EventList>();

 protected:
  void OnEnable() override { SetState(restingState(), true); }
  void OnDisable() override { SetState(restingState(), true); }

 private:
  Handle<UIWidget> widget() const;
  State restingState() const;
  void SetState(State state, bool instant = false);
  void ShowColor(bool instant);
  void Paint(Color color);
  bool wasRepainted() const;
  void ShowSprite();

  State _state = State::Normal;
  std::optional<Color> _defaultColor;
  std::optional<std::string> _normalSprite;
  /// What the button last gave the widget; any other look was set from outside.
  std::optional<Color> _shownColor;
  std::optional<std::string> _shownSprite;
  Ref<Tween> _fade;
};

}  // namespace motte
