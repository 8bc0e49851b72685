#pragma once

#include "ui/toolkit/controls/UISlider.h"

namespace motte {

/// A slider whose foreground is a handle that travels along the track.
class UIScrollBar : public UISlider {
 public:
  /// The handle's share of the track.
  float barSize() const { return _barSize; }
  void SetBarSize(float share);

 protected:
  Span drawnSpan() const override;
  float thumbShare() const override { return drawnSpan().from + _barSize / 2; }
  void Grab(float share) override;
  void DragTo(float share) override;

 private:
  float _barSize = 1;
  /// From the start of the handle to where it is held.
  float _grip = 0;
};

}  // namespace motte
