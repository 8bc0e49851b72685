#pragma once

#include "ui/toolkit/controls/UIProgressBar.h"

namespace motte {

/// A bar whose value the player sets, by its object's collider or the thumb's.
class UISlider : public UIProgressBar {
 public:
  void OnPress(bool isPressed) override;
  void OnDrag(Vector2 delta) override;

  /// When the player lets go.
  Action onDragFinished;

 protected:
  void OnFirstFrame() override;
  /// The pointer is at that share of the track.
  virtual void Grab(float share) { DragTo(share); }
  virtual void DragTo(float share) { SetValue(share); }
};

}  // namespace motte
