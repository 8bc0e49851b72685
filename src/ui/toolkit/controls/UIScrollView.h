#pragma once

#include "host/core/Signal.h"
#include "host/scene/SceneObject.h"

namespace motte {

class UIPanel;
class UIPanelSpring;
class UIScrollBar;

/// Scrolls the content of the clipping panel on its object: it moves the object one way and the clip region the other.
/// Lengths are in the panel's own units. `UIScrollDragger` feeds it the player's drags.
class UIScrollView : public Component {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  /// Its listeners get `parmSelf`. Scripts have one place in it, so that they cannot push a component's listener out.
  class Notification : public Signal<const Value&> {
   public:
    void Assign(const Listener& listener) {
      Remove(std::exchange(_assigned, listener));
      if (listener) Add(listener);
    }

   private:
    Listener _assigned;
  };

  Handle<UIPanel> panel() const;
  /// Around the content's widgets, in the view's own space. It is measured once a frame at most.
  Bounds bounds();
  /// The content has changed within this frame.
  void InvalidateBounds() { _bounds.reset(); }

  bool canMoveHorizontally() const { return movement != Movement::Vertical; }
  bool canMoveVertically() const { return movement != Movement::Horizontal; }
  /// Whether the content is larger than the clip region that way.
  bool shouldMoveHorizontally();
  bool shouldMoveVertically();
  bool isDragging() const { return _isDragging; }

  /// Moves the content.
  void MoveRelative(Vector3 offset);
  /// From (0, 0), which shows the content's top left, to (1, 1).
  void SetDragAmount(float x, float y);
  /// Stops, measures the content and goes to its start.
  void ResetPosition();
  /// Brings content that was pulled past its end back, at once or by a spring. False when it was in place.
  bool RestrictWithinBounds(bool instant);
  /// The part of a move by `offset` that leaves the content within its bounds.
  Vector3 Restricted(Vector3 offset);
  void UpdateScrollbars(bool recalculateBounds = true);
  /// Moves the content by a spring.
  UIPanelSpring& SpringBy(Vector3 offset, float strength);
  void DisableSpring();
  /// Ends the glide and the spring.
  void Halt();

  // For the events of the current pointer.
  void Press(bool isPressed);
  void Drag();
  void Scroll(float delta);

  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;
  /// The content moves this many times 2,400 units for a scroll delta of 1: 60 for a notch at first.
  float scrollWheelFactor = 0.25F;
  /// How quickly momentum dies: it shrinks to 1/e in 1/`dampenStrength` seconds.
  float dampenStrength = 4;
  Handle<UIScrollBar> horizontalScrollBar, verticalScrollBar;

  /// The content's speed after a drag, in units a second.
  Vector3 GetmMomentum;
  /// The scroll delta that is still to be applied.
  float GetmScroll = 0;

  Value parmSelf;
  Notification onDragStarted, onDragFinished;
  /// Each frame of the glide after a drag or a turn of the wheel, and at least once.
  Notification onMomentumMove;
  /// Once the glide, and any spring that follows it, is over.
  Notification onStoppedMoving;

 protected:
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  /// The moves along one axis that put the content's low and high end against the clip region's.
  struct Range {
    float toLow, toHigh;
    /// How much larger the content is.
    float excess() const { return toLow - toHigh; }
  };

  void OnFrame() override;
  Range RangeAlong(float Vector3::* axis);
  Vector3 freeAxes() const;
  bool isSpringing() const;
  void Release();
  void Glide(float seconds);
  void Coast(float seconds);
  void TurnWheel(float seconds);
  void Raise(const Notification& notification);
  void OnScrollBarChanged();

  std::optional<Bounds> _bounds;
  int64_t _boundsFrame = 0;
  /// The id of the pointer that holds the content, and where it last was in the world.
  std::optional<int> _heldBy;
  Vector3 _lastPoint;
  /// How far it dragged the content in this frame.
  Vector3 _dragged;
  bool _isDragging = false;
  bool _isGliding = false;
  bool _isMoving = false;
  bool _isUpdatingBars = false;
};

}  // namespace motte
