/*
 * Draws the value as a handle of size `_barSize` that slides along the track, and turns a
 * pointer's share back into a value.
 */
#include "ui/toolkit/controls/UIScrollBar.h"

namespace motte {

void UIScrollBar::SetBarSize(float share) {
  _barSize = share > 0 ? std::min(share, 1.0F) : 0;
  if (isActiveAndEnabled()) ForceUpdate();
}

UIProgressBar::Span UIScrollBar::drawnSpan() const {
  // The handle travels only the room it leaves free: value 0.5 with size 0.2 spans 0.4 to 0.6.
  const float from = value() * (1 - _barSize);
  return {from, from + _barSize};
}

void UIScrollBar::Grab(float share) {
  // Beside the handle, the handle jumps under the pointer.
  const Span handle = drawnSpan();
  _grip = share >= handle.from && share <= handle.to ? share - handle.from : _barSize / 2;
  DragTo(share);
}

void UIScrollBar::DragTo(float share) {
  // Inverts `drawnSpan`; a handle that fills the track has no travel, and the division would be by
  // zero.
  if (_barSize < 1) SetValue((share - _grip) / (1 - _barSize));
}

}  // namespace motte
