/*
 * Turns pointer moves, wheel turns and scrollbar values into moves of the content, by MoveRelative
 * or by a spring. While a pointer holds the content, Drag moves it and OnFrame tracks its speed.
 * After Release, OnFrame runs Glide until the speed and the wheel are spent; then the content goes
 * back into bounds, and once no spring is running, onStoppedMoving is raised. RangeAlong measures
 * how far the content may go, and Restricted clamps a move to that.
 */
#include "ui/toolkit/controls/UIScrollView.h"

#include "host/core/Log.h"
#include "host/scene/Clock.h"
#include "ui/toolkit/controls/UIPanelSpring.h"
#include "ui/toolkit/controls/UIScrollBar.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/widgets/UIMaths.h"

namespace motte {
namespace {

/// Less than this many units is no distance.
constexpr float kTolerance = 0.05F;
/// In units a second.
constexpr float kRestingSpeed = 20;
constexpr float kUnitsPerScroll = 2400;
// Spring strengths: for the way back into bounds, for braking outside them, for following the finger's speed, and for
// spreading a notch of the wheel over a few frames.
constexpr float kReturnStrength = 13, kBrakeStrength = 30, kTrackingStrength = 25, kWheelStrength = 20;

bool IsNoticeable(Vector3 offset) { return Length(offset) > kTolerance; }

Vector3 ToParentSpace(const Transform& transform, Vector3 offset) {
  return transform.localRotation() * (transform.localScale() * offset);
}

}  // namespace

Handle<UIPanel> UIScrollView::panel() const { return GetComponent<UIPanel>(); }

Bounds UIScrollView::bounds() {
  // Moving the view does not spoil the cached bounds, as they are relative to its own transform.
  // New or moved items do, until the next frame or InvalidateBounds.
  if (std::exchange(_boundsFrame, Clock::frameCount()) != Clock::frameCount() || !_bounds) {
    _bounds = UIMaths::WidgetBounds(transform(), transform());
  }
  return *_bounds;
}

Vector3 UIScrollView::freeAxes() const { return {canMoveHorizontally() ? 1.0F : 0, canMoveVertically() ? 1.0F : 0, 0}; }

// For a region from 0 to 100 and content from 0 to 300, toLow is 0 and toHigh is -200, an excess
// of 200. Content from 0 to 60 gives 0 and 40, a negative excess. Without a panel both are 0,
// which pins the content.
UIScrollView::Range UIScrollView::RangeAlong(float Vector3::* axis) {
  const Handle<UIPanel> clip = panel();
  if (!clip) return {0, 0};
  const Rect region = clip->localRect();
  const Vector2 border = clip->clips() ? clip->clipSoftness : Vector2{};
  const Vector3 low{region.x + border.x, region.y + border.y};
  const Vector3 high{region.xMax() - border.x, region.yMax() - border.y};
  const Bounds content = bounds();
  return {(low - content.min()).*axis, (high - content.max()).*axis};
}

bool UIScrollView::shouldMoveHorizontally() {
  return canMoveHorizontally() && RangeAlong(&Vector3::x).excess() > kTolerance;
}
bool UIScrollView::shouldMoveVertically() {
  return canMoveVertically() && RangeAlong(&Vector3::y).excess() > kTolerance;
}

Vector3 UIScrollView::Restricted(Vector3 offset) {
  // Content that fits rests at the left and at the top.
  const Range x = RangeAlong(&Vector3::x);
  const Range y = RangeAlong(&Vector3::y);
  // When the content fits, the outer call decides: x ends at toLow, the left, and y at toHigh, the
  // top. For a zero offset the result is the way back into bounds, or zero when the content is in
  // place.
  return Vector3{std::min(std::max(offset.x, x.toHigh), x.toLow), std::max(std::min(offset.y, y.toLow), y.toHigh)} *
         freeAxes();
}

void UIScrollView::MoveRelative(Vector3 offset) {
  transform().SetLocalPosition(transform().localPosition() + ToParentSpace(transform(), offset));
  if (const Handle<UIPanel> clip = panel()) clip->SetClipOffset(clip->clipOffset() - offset.xy());
  UpdateScrollbars(false);
}

void UIScrollView::SetDragAmount(float x, float y) {
  Halt();
  const Range across = RangeAlong(&Vector3::x);
  const Range down = RangeAlong(&Vector3::y);
  // The ends are swapped for y, since 0 stands for the top. With toLow at 0 and toHigh at -200, an
  // x of 0.25 moves the content by -50.
  MoveRelative(Restricted({Lerp(across.toLow, across.toHigh, x), Lerp(down.toHigh, down.toLow, y)}));
}

void UIScrollView::ResetPosition() {
  InvalidateBounds();
  SetDragAmount(0, 0);
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
  const Vector3 offset = Restricted({});
  if (!IsNoticeable(offset)) return false;
  Halt();
  if (instant) {
    MoveRelative(offset);
  } else {
    SpringBy(offset, kReturnStrength);
  }
  return true;
}

UIPanelSpring& UIScrollView::SpringBy(Vector3 offset, float strength) {
  return UIPanelSpring::Begin(sceneObject(), transform().localPosition() + ToParentSpace(transform(), offset),
                              strength);
}

bool UIScrollView::isSpringing() const {
  const Handle<UIPanelSpring> spring = GetComponent<UIPanelSpring>();
  return spring && spring->enabled();
}

void UIScrollView::DisableSpring() {
  if (const Handle<UIPanelSpring> spring = GetComponent<UIPanelSpring>()) spring->SetEnabled(false);
}

void UIScrollView::Halt() {
  GetmMomentum = {};
  GetmScroll = 0;
  _isGliding = false;
  DisableSpring();
}

void UIScrollView::OnFirstFrame() {
  UpdateScrollbars();
  for (const Handle<UIScrollBar>& bar : {horizontalScrollBar, verticalScrollBar}) {
    if (bar) EventDelegate::Add(*bar->onChange, {this, &UIScrollView::OnScrollBarChanged});
  }
}

void UIScrollView::UpdateScrollbars(bool recalculateBounds) {
  if (recalculateBounds) InvalidateBounds();
  if (_isUpdatingBars || (!horizontalScrollBar && !verticalScrollBar)) return;
  const Vector3 content = bounds().size;
  const Range x = RangeAlong(&Vector3::x);
  const Range y = RangeAlong(&Vector3::y);
  // With an excess of 200 in a content of 300, the handle takes a third of the track, and having
  // scrolled 50 puts the value at 0.25.
  const auto show = [](const Handle<UIScrollBar>& bar, float scrolled, float excess, float length) {
    if (!bar) return;
    bar->SetBarSize(excess > 0 && length > 0 ? 1 - excess / length : 1);
    bar->SetValue(excess > 0 ? scrolled / excess : 0);
  };
  // A bar's onChange leads back to OnScrollBarChanged; the flag stops it from moving the content
  // while the bars are only being brought up to date.
  _isUpdatingBars = true;
  show(horizontalScrollBar, x.toLow, x.excess(), content.x);
  show(verticalScrollBar, -y.toHigh, y.excess(), content.y);
  _isUpdatingBars = false;
}

void UIScrollView::OnScrollBarChanged() {
  if (_isUpdatingBars) return;
  const auto shareOf = [](const Handle<UIScrollBar>& bar, float scrolled, float excess) {
    // An axis without a bar keeps its present share, because SetDragAmount places both axes.
    return bar ? bar->value() : excess > 0 ? scrolled / excess : 0;
  };
  const Range x = RangeAlong(&Vector3::x);
  const Range y = RangeAlong(&Vector3::y);
  SetDragAmount(shareOf(horizontalScrollBar, x.toLow, x.excess()), shareOf(verticalScrollBar, -y.toHigh, y.excess()));
}

void UIScrollView::Raise(const Notification& notification) {
  if (!isDestroyed()) LogFailureOf([&] { notification(Value(parmSelf)); });
}

void UIScrollView::Press(bool isPressed) {
  const std::optional<UITouch> touch = UICamera::currentTouch();
  if (!isPressed) {
    if (_heldBy && (!touch || touch->id == _heldBy)) Release();
    return;
  }
  const std::optional<Vector3> point = UICamera::CurrentTouchOn(transform());
  if (!point || !isActiveAndEnabled() || (_heldBy && touch->id != _heldBy)) return;
  // Read before Halt switches the spring off: content that was caught on its way must still come
  // to raise onStoppedMoving.
  _isMoving = _isMoving || isSpringing();
  Halt();
  _heldBy = touch->id;
  _lastPoint = *point;
  _dragged = {};
}

void UIScrollView::Release() {
  _heldBy.reset();
  // Content that has moved gets at least one pass through Glide, even with no speed left, and with
  // it the return into bounds. A tap on resting content sets nothing going.
  _isGliding = _isMoving;
  if (dragEffect == DragEffect::None) GetmMomentum = {};
  if (std::exchange(_isDragging, false)) Raise(onDragFinished);
}

void UIScrollView::Drag() {
  const std::optional<Vector3> point = UICamera::CurrentTouchOn(transform());
  if (!point || UICamera::currentTouch()->id != _heldBy) return;
  if (!_isDragging) {
    if (disableDragIfFits && !shouldMoveHorizontally() && !shouldMoveVertically()) return;
    _isDragging = _isMoving = true;
    UICamera::CancelClick();
    Raise(onDragStarted);
    // A listener may have ended the drag, for instance by disabling the view.
    if (!_isDragging) return;
  }

  Vector3 offset = transform().worldToLocal().TransformVector(*point - std::exchange(_lastPoint, *point)) * freeAxes();
  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) {
    offset = Restricted(offset);
  } else if (restrictWithinPanel) {
    // Beyond its ends the content follows at half the pace.
    const Vector3 overshoot = offset - Restricted(offset);
    // With 4 units left to the end, an offset of 10 overshoots by 6 and becomes 7. With the
    // content already 20 beyond, the way back is -20 and the overshoot 30, so 10 becomes 5.
    offset -= (overshoot + Restricted({})) * 0.5F;
  }
  _dragged += offset;
  MoveRelative(offset);
}

void UIScrollView::Scroll(float delta) {
  if (!isActiveAndEnabled() || _heldBy || !std::isfinite(delta)) return;
  DisableSpring();
  GetmMomentum = {};
  // Turns the same way add up: 0.1 after 0.1 makes 0.2. A turn the other way drops what is left,
  // so the content reverses at once.
  GetmScroll = GetmScroll * delta > 0 ? GetmScroll + delta : delta;
}

void UIScrollView::OnDisable() {
  _heldBy.reset();
  _isDragging = false;
  // What was under way settles when it is enabled again.
  _isGliding = _isMoving;
  GetmMomentum = {};
  GetmScroll = 0;
}

void UIScrollView::OnFrame() {
  const float seconds = Clock::unscaledDeltaTime();
  if (seconds <= 0) return;
  if (_heldBy) {
    // `_dragged` is emptied each frame, so a pointer that is held still lets the speed fall, and a
    // pause before letting go leaves little to glide on.
    GetmMomentum = UIMaths::SpringLerp(GetmMomentum, std::exchange(_dragged, {}) / seconds, kTrackingStrength, seconds);
  } else if (_isGliding || GetmMomentum != Vector3{} || GetmScroll != 0) {
    Glide(seconds);
  } else if (_isMoving && !isSpringing()) {
    _isMoving = false;
    Raise(onStoppedMoving);
  }
}

void UIScrollView::Glide(float seconds) {
  _isMoving = true;
  if (GetmMomentum != Vector3{}) Coast(seconds);
  if (GetmScroll != 0) TurnWheel(seconds);
  Raise(onMomentumMove);

  _isGliding = Length(GetmMomentum) > kRestingSpeed || GetmScroll != 0;
  if (_isGliding || !isActiveAndEnabled()) return;
  GetmMomentum = {};
  // A listener may have chosen where the content comes to rest.
  if (restrictWithinPanel && !isSpringing()) RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
}

void UIScrollView::Coast(float seconds) {
  const bool isOutside = restrictWithinPanel && IsNoticeable(Restricted({}));
  const float strength = isOutside ? kBrakeStrength : std::max(dampenStrength, 0.01F);
  const float spent = 1 - std::exp(-strength * seconds);
  // The speed decays as e^(-strength * t), and this is its integral over the frame, so the
  // distance does not hang on the frame rate. Left to run out, 400 units a second at a strength of
  // 4 would cover 400 / 4 = 100 units.
  Vector3 offset = GetmMomentum * freeAxes() * (spent / strength);
  GetmMomentum *= 1 - spent;

  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) {
    const Vector3 allowed = Restricted(offset);
    // An axis whose move was cut short has hit its end and loses its speed, while the other one
    // coasts on.
    GetmMomentum = GetmMomentum * Vector3{allowed.x == offset.x ? 1.0F : 0, allowed.y == offset.y ? 1.0F : 0, 0};
    offset = allowed;
  }
  MoveRelative(offset);
}

void UIScrollView::TurnWheel(float seconds) {
  const float unitsPerScroll = scrollWheelFactor * kUnitsPerScroll;
  // A factor of 0.25 makes 600 units for a delta of 1, so a delta of 0.1 is 60 units. Taking a
  // share of the rest each frame would drag on without end, so the last unit goes in one step.
  const bool isLastStep = !(std::abs(GetmScroll * unitsPerScroll) > 1);
  const float step = isLastStep ? GetmScroll : GetmScroll * UIMaths::SpringFactor(kWheelStrength, seconds);
  GetmScroll = isLastStep ? 0 : GetmScroll - step;
  // A view that is free on both axes turns the wheel into vertical movement.
  const Vector3 offset = (canMoveVertically() ? Vector3{0, -1, 0} : Vector3{1, 0, 0}) * (step * unitsPerScroll);
  MoveRelative(restrictWithinPanel ? Restricted(offset) : offset);
}

}  // namespace motte
