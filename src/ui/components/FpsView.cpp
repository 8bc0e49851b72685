#include "ui/components/FpsView.h"

#include <fmt/format.h>

#include "host/render/Screen.h"
#include "host/scene/Clock.h"

namespace motte {

void FpsView::OnFirstFrame() {
  guiStyleHeader = {.fontSize = Screen::width() / 20, .color = {1, 0, 0, 1}, .alignment = OverlayAlignment::UpperRight};
}

void FpsView::OnFrame() {
  ++frames;
  timeleft -= Clock::unscaledDeltaTime();
  if (timeleft <= 0) {
    fps = static_cast<float>(std::exchange(frames, 0)) / UpdateInterval;
    timeleft = UpdateInterval;
  }
  const Rect area{2, 2, static_cast<float>(Screen::width() - 4), static_cast<float>(Screen::height() - 4)};
  _label->Show(area, fmt::format("FPS:{}", TruncateToInt(fps)), guiStyleHeader);
}

}  // namespace motte
