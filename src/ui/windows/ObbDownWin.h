#pragma once

#include "host/scene/Component.h"

namespace motte {

class UILabel;
class UIProgressBar;
class UISprite;

/// Shows the download of the expansion file, and restarts the application once it has succeeded.
class ObbDownWin : public Component {
 public:
  void ShowWin() const;
  void CloseWin() const;

  Handle<UISprite> LogoSprite;
  Handle<UIProgressBar> ProgressBar;
  /// The percentage and speed; the failure; the megabytes and the time left; the caption.
  Handle<UILabel> DescLabel1, DescLabel2, DescLabel3, DescLabel4;

  /// Since the two figures below were last taken from the manager.
  int frames = 0;
  /// Runs down with the unscaled time, in seconds.
  float timeleft = 0;
  /// In kilobytes a second.
  int speed = 0;
  /// In whole percent.
  float progress = 0;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  std::string AmountText() const;
};

}  // namespace motte
