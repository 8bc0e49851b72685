#pragma once

#include "ui/toolkit/events/EventDelegate.h"
#include "ui/toolkit/events/UIEventReceiver.h"

namespace motte {

class UITweener;

/// Plays a group of an object's tweeners together, when it is told to or on a pointer event.
class UITweenPlayer : public UIEventReceiver {
 public:
  /// Hover and Press play backwards when they end.
  enum class Trigger { Manual, Click, Hover, Press };
  enum class Direction { Forward, Reverse, Toggle };
  enum class DisableCondition { Never, AfterForward, AfterReverse };

  /// The player whose `onFinished` is running.
  static inline Handle<UITweenPlayer> current;

  /// False turns `playDirection` round.
  void Play(bool forward);

  void OnClick() override;
  void OnHover(bool isOver) override;
  void OnPress(bool isPressed) override;

  /// The player's own object when empty. It is activated for a play.
  Handle<SceneObject> tweenTarget;
  int tweenGroup = 0;
  bool includeChildren = false;
  Trigger trigger = Trigger::Manual;
  Direction playDirection = Direction::Forward;
  bool resetOnPlay = false;
  /// When the target is deactivated.
  DisableCondition disableWhenFinished = DisableCondition::Never;
  /// When all of the tweeners have finished.
  Ref<EventList> onFinished = New<EventList>();

 private:
  SceneObject& target() const { return tweenTarget ? *tweenTarget : sceneObject(); }
  void OnTweenerFinished();

  std::vector<Handle<UITweener>> _playing;
};

}  // namespace motte
