#pragma once

#include <map>

#include "lib/events/EventData.h"
#include "ui/windows/Windows.h"

namespace motte::inline host {
class RenderTexture;
class Types;
class VideoPlayer;
}  // namespace motte::inline host

namespace motte {

class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
class UITweenPlayer;
class XUILocalize;

/// The loading window, shown from the first frame until the scripts close it. Its creation starts the boot chain, and
/// it shows what the chain, the resources and the scripts report on the event bus. Once its bar is full it calls the
/// scripts' `LoginData.SetLoginState(1)` every frame.
class GameStartProgress : public Windows {
 public:
  /// Types 1 to 3 are segments of the bar, each as long as the share of its first report; throws `Error` when a lower
  /// type has not reported yet. From 4 up the value is the bar's own. The bar only creeps towards a pre-ready value;
  /// such a report from 4 up starts it again at 0.
  void SetProgress(int progressType, float progressNum, float maxProgressPercent, bool isPreReady);
  /// Raises "INIT_GAME_START_PROGRESS".
  void InitProgressEnd() const;
  /// Shows one of the three rotating tips.
  void ChangeTips() const;
  void SetCustomBg() const;
  /// Puts the package's "loadingBg.jpg" on `customBg`.
  Routine LoadImage();

  // The repair: the question, its confirmation, the marker, and the restart of the application.
  void FixGameClick(Handle<SceneObject> obj);
  void DoFix(const Value& param) const;
  void FixGame() const;
  void FixComplete(const Value& param) const;

  // The end of an intro video: it fades out, and half a second later it is removed and `InitProgressEnd` follows. The
  // framework itself shows none.
  void OnVideoError() { OnVideoEnd(); }
  void OnVideoEnd();
  void RemoveVideo();

  void Remove(const Value& closeParam) override;
  void Dispose() override;

  Handle<UILabel> versionTxt;
  /// The cap on the render resolution's longer side, in pixels.
  int maxScreenSize = 1400;
  /// The lowest design height that `isDynamicUIHeight` chooses.
  int minUIHeight = 1136;
  /// The height of the background art.
  int loadingBgHeight = 1136;
  /// The percentage.
  Handle<UILabel> loaingMoveTip;
  /// The tip line.
  Handle<XUILocalize> loaingTip;
  Handle<UIProgressBar> progress;
  Handle<UISprite> fixBtn;
  Handle<UISprite> logoSprite;
  /// Scales the child "Bg" up on tall screens.
  bool isResizeFullScreen = true;
  /// Adapts the UI root's design height to the screen.
  bool isDynamicUIHeight = false;
  /// The key of the first tip in "Login.txt".
  std::string initTips = "LoadingTip1";
  /// The holders of the bar and of the rotating tips.
  Handle<SceneObject> progressBar, tipsBar;
  Handle<XUILocalize> tipBarLabel;
  Handle<UILabel> healthTips;
  Handle<UITexture> customBg;

 private:
  friend void DescribeAppBoot(Types& types);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void FitToScreen() const;
  void ShowHealthTips() const;
  void Listen(std::string_view event, void (GameStartProgress::*handler)(const Values&));

  void OnUpdateTips(const Values& args);
  void OnUpdateProgress(const Values& args);
  void OnDiableProgress(const Values& args);
  void OnStartShowTips(const Values& args);
  void SetProgressBarShow(const Values& args);
  void SetTipsBarShow(const Values& args);

  Handle<UILabel> _loaingTipTxt;
  std::map<int, float> _typeProgressPercent;
  float _targetProgress = 0;
  float _preReadyProgress = 0;
  /// What the bar shows.
  float _curProgress = 0;
  std::vector<std::pair<std::string_view, Ref<EventData>>> _registrations;
  // The intro video: its player, the widget that shows it, that widget's texture, and its fading.
  Handle<VideoPlayer> _mpc;
  Handle<UITexture> _videoImage;
  Ref<RenderTexture> _myTexture;
  Handle<UITweenPlayer> _playTween;
  /// The rotation of the tips.
  Ref<TimerHandle> _vpTimeHandler = New<TimerHandle>();
};

}  // namespace motte
