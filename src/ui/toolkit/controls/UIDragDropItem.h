#pragma once

#include "ui/toolkit/events/UIEventReceiver.h"

namespace motte {

/// Follows the pointer when it is dragged, and stays where it is dropped. Within a `UIDragDropContainer` it joins that.
class UIDragDropItem : public UIEventReceiver {
 public:
  /// Which drags pick the item up. The others are left to a scroll view.
  enum class Restriction { None, Horizontal, Vertical, PressAndHold };

  bool isDragging() const { return _isDragging; }

  void OnPress(bool isPressed) override;
  void OnDragStart() override;
  void OnDrag(Vector2 delta) override;
  void OnDragEnd() override;

  Restriction restriction = Restriction::None;
  /// In seconds.
  float pressAndHoldDelay = 1;
  /// The item hangs under this while it is dragged, so that it can leave a clipping panel.
  Handle<Transform> dragRoot;

 protected:
  /// `surface` is what lay under the pointer; it may be empty.
  virtual void OnDragDropRelease(Handle<SceneObject> surface);
  void OnDisable() override;

 private:
  bool Allows(Vector2 travel) const;
  void PutDown();

  bool _isDragging = false;
  float _pressTime = 0;
  Handle<Transform> _home;
  /// From the pointer to the item, in the world.
  Vector3 _grip;
  /// Its collider and its scroll dragger, which rest during a drag.
  std::vector<Handle<Component>> _suspended;
};

/// Takes the items that are dropped on its object or on anything below it.
class UIDragDropContainer : public Component {
 public:
  /// Their new parent; the container's own transform when empty.
  Handle<Transform> reparentTarget;
};

}  // namespace motte
