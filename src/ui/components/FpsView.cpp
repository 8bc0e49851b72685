/*
 * Counts frames over an interval of real time and draws the resulting rate anew every frame.
 */
#include "ui/components/FpsView.h"

#include <fmt/format.h>

#include "host/render/Screen.h"
#include "host/scene/Clock.h"

namespace motte {

void FpsView::OnFirstFrame() {
  _guiStyleHeader = {
      .fontSize = Screen::width() / 20, .color = {1, 0, 0, 1}, .alignment = OverlayAlignment::UpperRight};
}

void FpsView::OnFrame() {
  ++_frames;
  _timeLeft -= Clock::unscaledDeltaTime();
  if (_timeLeft <= 0) {
    // With an interval of 0.5, 30 frames give 60. `_timeLeft` starts at 0, so the very first frame
    // already measures and shows 1 / 0.5 = 2.
    _fps = static_cast<float>(std::exchange(_frames, 0)) / UpdateInterval;
    _timeLeft = UpdateInterval;
  }
  const Rect area{2, 2, static_cast<float>(Screen::width() - 4), static_cast<float>(Screen::height() - 4)};
  _label->Show(area, fmt::format("FPS:{}", TruncateToInt(_fps)), _guiStyleHeader);
}

}  // namespace motte
