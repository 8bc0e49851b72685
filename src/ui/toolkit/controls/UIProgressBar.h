#pragma once

#include "ui/toolkit/events/EventDelegate.h"
#include "ui/toolkit/events/UIEventReceiver.h"

namespace motte {

class UIWidget;

/// Shows a value from 0 to 1 by drawing that share of a widget.
class UIProgressBar : public UIEventReceiver {
 public:
  enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  /// The bar whose `onChange` is running.
  static inline Handle<UIProgressBar> current;

  float value() const;
  /// Clamped to 0..1.
  void SetValue(float value);
  /// Lays the foreground and the thumb out again, after a field was changed.
  void ForceUpdate();

  /// A filled sprite gets the value as its fill amount; any other widget is drawn shorter.
  Handle<UIWidget> foregroundWidget;
  Handle<UIWidget> backgroundWidget;
  /// Kept at the end of the drawn part.
  Handle<Transform> thumb;
  FillDirection fillDirection = FillDirection::LeftToRight;
  /// From 2 up, the number of evenly spaced values that it can take.
  int numberOfSteps = 0;
  Ref<EventList> onChange = New<EventList>();

 protected:
  /// A part of the track, in shares of its length from where the fill starts.
  struct Span {
    float from, to;
  };

  /// The part of the foreground that is drawn.
  virtual Span drawnSpan() const { return {0, value()}; }
  virtual float thumbShare() const { return value(); }
  /// How far along the track the current pointer is; it may leave 0..1.
  std::optional<float> pointerShare() const;

  void OnEnable() override { ForceUpdate(); }
  void OnFirstFrame() override;

 private:
  bool isHorizontal() const;
  bool isInverted() const;
  void PlaceThumb();

  float _value = 1;
};

}  // namespace motte
