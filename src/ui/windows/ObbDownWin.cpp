/*
 * Shows the state of a download that ObbHttpManager runs. The labels and the bar are redrawn every
 * frame, but progress and speed are read from the manager only every 30th, so the figures hold
 * still in between. A success restarts the application; a failure puts the manager's error text on
 * its own label.
 */
#include "ui/windows/ObbDownWin.h"

#include <fmt/format.h>

#include "host/scene/Clock.h"
#include "lib/control/GameControl.h"
#include "resources/install/ObbHttpManager.h"
#include "ui/toolkit/controls/UIProgressBar.h"
#include "ui/toolkit/text/UILabel.h"

namespace motte {
namespace {

constexpr int kFramesPerReading = 30;

void Show(const Handle<UILabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

void ObbDownWin::ShowWin() const { sceneObject().SetActive(true); }

void ObbDownWin::CloseWin() const {
  sceneObject().SetActive(false);
  sceneObject().Destroy();
}

void ObbDownWin::OnFirstFrame() { Show(DescLabel4, "Downloading resources. Please wait."); }

void ObbDownWin::OnFrame() {
  ObbHttpManager& download = ObbHttpManager::instance();
  timeleft -= Clock::unscaledDeltaTime();
  if (++frames >= kFramesPerReading) {
    frames = 0;
    progress = std::trunc(download.progress.load() * 100);
    speed = download.speed;
  }

  Show(DescLabel3, AmountText());
  if (ProgressBar) ProgressBar->SetValue(progress / 100);
  Show(DescLabel1, fmt::format("{}%({}kb/s)", progress, speed));
  // Reading the flag also clears it, so one success asks for one restart even if further frames
  // run before the application goes down.
  if (download.loadSuccess.exchange(false)) GameControl::restartApplication();
  if (download.loadFail) Show(DescLabel2, download.errorString());
}

std::string ObbDownWin::AmountText() const {
  const ObbHttpManager& download = ObbHttpManager::instance();
  const int64_t size = download.size;
  if (size <= 0) return {};
  // With a size of 209715200 bytes and progress 25, done is 52428800 and the text reads "50MB /
  // 200MB".
  const auto done = static_cast<int64_t>(static_cast<double>(size) * progress / 100);
  std::string text = fmt::format("{}MB / {}MB", done >> 20, size >> 20);

  // The check on speed also prevents a division by zero. With 157286400 bytes left at 1024 KB/s
  // this gives 150 seconds, shown as 00:02:30.
  const int64_t seconds = download.exitGame || speed <= 0 ? 0 : (size - done) / 1024 / speed;
  if (seconds > 0) {
    text += fmt::format("     (Time remaining: {:02}:{:02}:{:02})", seconds / 3600, seconds / 60 % 60, seconds % 60);
  }
  return text;
}

}  // namespace motte
