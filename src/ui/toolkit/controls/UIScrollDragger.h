#pragma once

#include "ui/toolkit/events/UIEventReceiver.h"

namespace motte {

class UIScrollView;

/// Lets a drag or the wheel on its object's collider move a scroll view.
class UIScrollDragger : public UIEventReceiver {
 public:
  void OnPress(bool isPressed) override;
  void OnDrag(Vector2 delta) override;
  void OnScroll(float delta) override;

  /// The nearest one above the object when empty.
  Handle<UIScrollView> scrollView;

 protected:
  void OnDisable() override;

 private:
  Handle<UIScrollView> view() const;

  Handle<UIScrollView> _held;
};

}  // namespace motte
