#pragma once

#include "host/core/Callback.h"
#include "ui/toolkit/events/UIEventReceiver.h"

namespace motte {

/// The two delegates of each event. An `on` delegate gets the listener's object and then the event's argument; an `add`
/// delegate gets `delegateObject` before those, and when it is set it alone is called.
struct UIEventDelegates {
  template <class... Extra>
  using On = Callback<void(Handle<SceneObject>, Extra...)>;
  template <class... Extra>
  using WithContext = Callback<void(const Value&, Handle<SceneObject>, Extra...)>;

  On<> onChange, onSubmit, onClick, onDoubleClick, onDragStart, onDragEnd, onDragOver, onDragOut;
  On<bool> onHover, onPress, onSelect, onTooltip;
  On<float> onScroll;
  On<Vector2> onDrag;
  On<Handle<SceneObject>> onDrop;
  On<KeyCode> onKey;

  WithContext<> addChange, addSubmit, addClick, addDoubleClick, addDragStart, addDragEnd, addDragOver, addDragOut;
  WithContext<bool> addHover, addPress, addSelect, addTooltip;
  WithContext<float> addScroll;
  WithContext<Vector2> addDrag;
  WithContext<Handle<SceneObject>> addDrop;
  WithContext<KeyCode> addKey;
};

/// Hands its object's events to delegates: `UIEventListener::Get(button).onClick = {this, &Window::OnClose};`
class UIEventListener : public UIEventReceiver, public UIEventDelegates {
 public:
  /// The object's listener, added when it has none.
  static UIEventListener& Get(SceneObject& object);
  static UIEventListener& Add(SceneObject& object, Value delegateObject);

  /// Makes `slot` call `next` after whatever it calls now.
  template <class... Args>
  static void Append(Callback<void(Args...)>& slot, std::type_identity_t<Callback<void(Args...)>> next) {
    if (!slot) {
      slot = std::move(next);
      return;
    }
    slot = [first = slot, next](Args... arguments) {
      first(arguments...);
      next(arguments...);
    };
  }

  /// Empties `parameter`, `delegateObject` and every delegate.
  void Clear();

  void OnHover(bool isOver) override;
  void OnPress(bool isPressed) override;
  void OnClick() override;
  void OnDoubleClick() override;
  void OnSelect(bool isSelected) override;
  void OnTooltip(bool show) override;
  void OnScroll(float delta) override;
  void OnDragStart() override;
  void OnDrag(Vector2 delta) override;
  void OnDragEnd() override;
  void OnDragOver() override;
  void OnDragOut() override;
  void OnDrop(Handle<SceneObject> dropped) override;
  void OnKey(KeyCode key) override;
  void OnChange() override;
  void OnSubmit() override;

  /// Free for the listener's user.
  Value parameter;
  Value delegateObject;
  /// Only the three drag events get through while the object's collider is missing or disabled.
  bool needsActiveCollider = true;

 protected:
  void OnDestroy() override { Clear(); }

 private:
  bool PassesColliderTest() const;
  template <class... Extra>
  void Call(const On<Extra...>& on, const WithContext<Extra...>& add, Extra... extra);
  template <class... Extra>
  void TestAndCall(const On<Extra...>& on, const WithContext<Extra...>& add, Extra... extra);
};

}  // namespace motte
