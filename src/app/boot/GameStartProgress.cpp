/*
 * Lays out the loading window, turns progress reports into one bar value and moves the bar towards
 * it frame by frame. `OnCreate` raises the start event and `OnFirstFrame` subscribes to the event
 * bus, whose events then reach `SetProgress` and the handlers for tips and visibility.
 * `SetProgress` sets two goals, a confirmed and a pre-ready one; `OnFrame` moves the displayed
 * value towards them and tells the scripts when the bar is full. The subscriptions call back into
 * the window, so `Dispose` has to remove them.
 */
#include "app/boot/GameStartProgress.h"

#include <fmt/format.h>

#include "app/boot/GameManager.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/media/video/VideoPlayer.h"
#include "host/render/RenderTexture.h"
#include "host/render/Screen.h"
#include "lib/convert/GeneralConversion.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "lib/script/GameGlobalData.h"
#include "lib/script/LuaRuntime.h"
#include "lib/timers/vp_Timer.h"
#include "platform/PlatformManager.h"
#include "platform/bridges/AndroidBright.h"
#include "resources/localization/XLocalizationManager.h"
#include "resources/paths/StreamingFileUtil.h"
#include "resources/versions/GameVersion.h"
#include "ui/cameras/CameraManager.h"
#include "ui/localization/XUILocalize.h"
#include "ui/toolkit/controls/UIProgressBar.h"
#include "ui/toolkit/events/UIEventListener.h"
#include "ui/toolkit/panels/UIRoot.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/UITweenPlayer.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "ui/windows/GameAlert.h"

namespace motte {
namespace {

constexpr int kLastSegmentType = 3;
// Shares of the bar a frame.
constexpr float kCatchUpSpeed = 0.03F, kCreepSpeed = 0.0003F;

float ScreenTallness() { return static_cast<float>(Screen::height()) / static_cast<float>(Screen::width()); }

// `index` starts at 0 while the message counts from 1, so a missing first argument is reported as
// argument 1.
const Value& ArgumentAt(const Values& args, size_t index) {
  if (index >= args.size()) throw Error(fmt::format("The event has no argument {}", index + 1));
  return args[index];
}

float FloatOf(const Value& value) { return GeneralConversion::To(*kShapeOf<float>, value).AsFloat(); }

// Only a first argument that converts to 1 means on; 0 and 2 both mean off, and an event without
// arguments throws.
bool IsFlagSet(const Values& args) { return GeneralConversion::ToInt32(ArgumentAt(args, 0)) == 1; }

}  // namespace

void GameStartProgress::OnCreate() {
  Windows::OnCreate();
  FitToScreen();
  InitProgressEnd();
  progressBar->SetActive(PlatformManager::instance().loginType() != 1);
  tipsBar->SetActive(false);
  logoSprite->SetSpriteName("en");
  ShowHealthTips();
}

void GameStartProgress::FitToScreen() const {
  UIRoot& root = *CameraManager::instance().ui_root;
  if (isDynamicUIHeight) {
    // On a screen of 1080 by 2400 a root 640 wide gets 2400 / 1080 * 640 = 1422 after truncation.
    // On squatter screens `minUIHeight` takes over.
    root.manualHeight = std::max(minUIHeight, TruncateToInt(ScreenTallness() * static_cast<float>(root.manualWidth)));
  }
  // Half the visible art less a margin of 20: an art height of 1136 and an active height of 1422
  // give 568 - 20 = 548. It is added to the positions the two widgets already have, so a second
  // run would move them again.
  const int top = std::min(loadingBgHeight, root.activeHeight()) / 2 - 20;
  for (Transform* each : {&fixBtn->transform(), &versionTxt->transform()}) {
    each->SetLocalPosition(each->localPosition() + Vector3{0, static_cast<float>(top), 0});
  }
}

void GameStartProgress::ShowHealthTips() const {
  if (!healthTips || !AndroidBright::instance) return;
  const std::vector<std::string> lines = Text::Split(AndroidBright::instance->GetHealthTips(), "|");
  std::string text;
  for (const std::string& line : lines) {
    // The last piece is recognised by its address, not its text, so in "a|a" the first piece still
    // gets its line break. An empty piece adds neither text nor break.
    if (!line.empty()) text += &line == &lines.back() ? line : line + "\n";
  }
  if (!text.empty()) healthTips->SetText(text);
}

void GameStartProgress::OnFirstFrame() {
  Windows::OnFirstFrame();
  GameManager::instance().HideRestartObject();
  PlatformManager::instance().SetCurMaxScreenSize(maxScreenSize);

  const UIRoot& root = *CameraManager::instance().ui_root;
  // How much taller the screen is than the design: 2400 / 1080 over 1136 / 640 gives about 1.25.
  // `FitToScreen` may already have adapted `manualHeight`, which brings this close to 1. At 1 or
  // below the background keeps its scale.
  const float stretch =
      ScreenTallness() / (static_cast<float>(root.manualHeight) / static_cast<float>(root.manualWidth));
  const Handle<Transform> background = transform().Find("Bg");
  if (isResizeFullScreen && stretch > 1 && background) background->SetLocalScale({stretch, stretch, stretch});

  const Ref<Hashtable> app = PlatformManager::instance().GetAndroidVersionCode();
  versionTxt->SetText(fmt::format("Version {}\nAppVersion:{}.{}", GameVersion::instance().curVersionTime(),
                                  app->Get("version").ToString(), app->Get("versionCode").ToString()));
  // Must come before the subscriptions, because `OnUpdateTips` writes to this label without
  // checking it.
  _loaingTipTxt = loaingTip->GetComponent<UILabel>();

  Listen(GameEventType::UPDATE_GAME_START_PROGRESS_TIPS, &GameStartProgress::OnUpdateTips);
  Listen(GameEventType::UPDATE_GAME_START_PROGRESS, &GameStartProgress::OnUpdateProgress);
  Listen(GameEventType::DISABLE_GAME_START_PROGRESS, &GameStartProgress::OnDiableProgress);
  Listen(GameEventType::START_GAME_START_PROGRESS_TIPS, &GameStartProgress::OnStartShowTips);
  Listen(GameEventType::GAME_START_SET_PROGRESS_SHOW, &GameStartProgress::SetProgressBarShow);
  Listen(GameEventType::GAME_START_SET_TIPS_SHOW, &GameStartProgress::SetTipsBarShow);
  UIEventListener::Get(fixBtn->sceneObject()).onClick = {this, &GameStartProgress::FixGameClick};
  // Without an intro video the start event is raised again, now that the listeners are in place.
  // With one, `RemoveVideo` raises it after the video.
  if (!_mpc) InitProgressEnd();
  SetCustomBg();
}

// Adapts a handler that takes only the arguments to the bus's three-parameter callback. The event
// name is kept as a view, so its text must outlive the registration; `Dispose` needs the name and
// the token to unsubscribe.
void GameStartProgress::Listen(std::string_view event, void (GameStartProgress::*handler)(const Values&)) {
  const auto forward = [this, handler](const Value&, std::string_view, const Values& args) { (this->*handler)(args); };
  _registrations.emplace_back(event, EventManager::instance().AddHandler(event, {this, forward}));
}

void GameStartProgress::InitProgressEnd() const {
  EventManager::instance().SendEvent(GameEventType::INIT_GAME_START_PROGRESS);
}

void GameStartProgress::SetProgress(int progressType, float progressNum, float maxProgressPercent, bool isPreReady) {
  const bool isSegment = progressType <= kLastSegmentType;
  float value = progressNum;
  if (isSegment) {
    // `emplace` keeps the share already stored for a type, so later reports cannot shift the
    // segments above it.
    _typeProgressPercent.emplace(progressType, maxProgressPercent);
    value = 0;
    for (int lower = 1; lower < progressType; ++lower) {
      if (!_typeProgressPercent.contains(lower)) {
        throw Error(fmt::format("Progress of type {} came before any of type {}", progressType, lower));
      }
      value += _typeProgressPercent[lower];
    }
    // With shares of 0.1 for type 1 and 0.3 for type 2, a half-finished type 2 gives 0.1 + 0.5 *
    // 0.3 = 0.25.
    if (progressType >= 1) value += progressNum * maxProgressPercent;
  }

  // The confirmed goal has to drop as well, or `OnFrame` would jump straight back to it instead of
  // creeping up from 0.
  if (isPreReady && !isSegment) _targetProgress = _preReadyProgress = _curProgress = 0;
  float& rising = isPreReady ? _preReadyProgress : _targetProgress;
  // A goal only rises here and stops at 1: a report of 0.4 after one of 0.6 changes nothing.
  rising = std::max(rising, std::min(value, 1.0F));
}

void GameStartProgress::OnFrame() {
  if (LuaRuntime::isInitLua()) {
    // Script loading fills the second half of segment 1: at an `initLuaProgress` of 60 the segment
    // is at 0.5 + 0.3 = 0.8, which with a share of 0.1 is 0.08 of the bar.
    SetProgress(1, 0.5F + static_cast<float>(LuaRuntime::initLuaProgress) / 100 * 0.5F, 0.1F, false);
  }

  // From 0.50 towards 0.60 the bar shows 0.53, 0.56 and 0.59, then lands on 0.60, since another
  // full step would overshoot.
  if (_curProgress + kCatchUpSpeed < _targetProgress) {
    _curProgress += kCatchUpSpeed;
  } else {
    // Creeping may pass the confirmed goal but not the pre-ready one. The step is per frame, so at
    // 60 frames a second it covers 0.018 of the bar each second.
    _curProgress =
        _preReadyProgress > _targetProgress ? std::min(_curProgress + kCreepSpeed, _preReadyProgress) : _targetProgress;
  }
  progress->SetValue(_curProgress);
  loaingMoveTip->SetText(fmt::format("{}%", TruncateToInt(_curProgress * 100)));
  if (progress->thumb) {
    progress->thumb->sceneObject().SetActive(progress->value() >= 0.02F && progress->value() <= 0.98F);
  }

  // The exact comparison of floats works because the branch above assigns the goal itself to the
  // displayed value. A pre-ready value of 1 is not enough; the confirmed goal must get there.
  if (_targetProgress == _curProgress && _targetProgress >= 1) {
    GameGlobalData::instance().callLuaFun("LoginData", "SetLoginState", 1);
  }
}

void GameStartProgress::OnUpdateProgress(const Values& args) {
  // All four arguments must be present, even for types from 4 up, where the share is not used.
  SetProgress(GeneralConversion::ToInt32(ArgumentAt(args, 0)), FloatOf(ArgumentAt(args, 1)),
              FloatOf(ArgumentAt(args, 2)), ArgumentAt(args, 3).AsBool());
}

void GameStartProgress::OnUpdateTips(const Values& args) {
  const std::string& text = ArgumentAt(args, 0).AsText();
  // The text arrives finished rather than as a key, so it goes straight to the label, with the
  // localising component switched off.
  loaingTip->SetEnabled(false);
  _loaingTipTxt->SetText(text);
}

void GameStartProgress::OnStartShowTips(const Values& /*args*/) {
  loaingTip->sceneObject().SetActive(true);
  const std::string table = "Login.txt";
  // A game without that table has no first tip.
  if (!initTips.empty() && XLocalizationManager::instance().GetValue(table, initTips)) loaingTip->Text(table, initTips);
}

void GameStartProgress::OnDiableProgress(const Values& /*args*/) { SetEnabled(false); }

void GameStartProgress::SetProgressBarShow(const Values& args) { progressBar->SetActive(IsFlagSet(args)); }

void GameStartProgress::SetTipsBarShow(const Values& args) {
  constexpr float kSecondsATip = 2;
  tipsBar->SetActive(IsFlagSet(args));
  if (IsFlagSet(args)) {
    // The first tip comes without delay. The handle is what lets `Remove` and `Dispose` stop the
    // rotation.
    vp_Timer::In(0, Action(this, &GameStartProgress::ChangeTips).Named("ChangeTips"), -1, kSecondsATip, _vpTimeHandler);
  }
}

void GameStartProgress::ChangeTips() const {
  // The upper bound is exclusive, so the keys run from "Login_tips_1" to "Login_tips_3".
  tipBarLabel->ChangeKeyAndReplace(fmt::format("Login_tips_{}", Random::Range(1, 4)), {});
}

void GameStartProgress::SetCustomBg() const {
  if (customBg) customBg->sceneObject().SetActive(false);
}

Routine GameStartProgress::LoadImage() {
  const std::string path = StreamingFileUtil::folder() + "/loadingBg.jpg";
  Log::Info("开始加载：" + path);
  co_await Wait::NextFrame();
  // A file that cannot be read or decoded is not fatal: the `Error` is logged and the background
  // stays as it was.
  try {
    const auto texture = New<Texture>(Image::Decode(Files::Read(path)));
    Log::Info("加载成功：");
    if (customBg) customBg->SetMainTexture(texture);
  } catch (const Error& failure) {
    Log::Info("文件加载失败：" + failure.message());
  }
}

void GameStartProgress::FixGameClick(Handle<SceneObject> /*obj*/) {
  XLocalizationManager& texts = XLocalizationManager::instance();
  GameAlert::CallAlertWindowTwo(texts.GetResourcesLanguage("loading9"), texts.GetResourcesLanguage("loading5"),
                                {this, &GameStartProgress::DoFix});
}

void GameStartProgress::DoFix(const Value& param) const {
  // Has to run first, because `FixComplete` restarts the application.
  FixGame();
  FixComplete(param);
}

void GameStartProgress::FixGame() const { GameManager::instance().BtnFixGame(); }

void GameStartProgress::FixComplete(const Value& /*param*/) const { GameManager::instance().DllUpdateRestartGame(); }

void GameStartProgress::OnVideoEnd() {
  constexpr float kFadeSeconds = 0.5F;
  if (_playTween) _playTween->Play(true);
  vp_Timer::In(kFadeSeconds, Action(this, &GameStartProgress::RemoveVideo).Named("RemoveVideo"));
}

void GameStartProgress::RemoveVideo() {
  // The widget lets go of the texture before it is unloaded, so it never shows a dead one.
  if (_videoImage) _videoImage->SetMainTexture(nullptr);
  if (_myTexture) std::exchange(_myTexture, {})->Unload();
  // `_mpc` is emptied and both callbacks are cleared before the player is destroyed, so its end
  // cannot call `OnVideoEnd` again.
  if (const Handle<VideoPlayer> player = std::exchange(_mpc, {})) {
    player->onEnd = nullptr;
    player->onError = nullptr;
    player->sceneObject().Destroy();
  }
  InitProgressEnd();
}

void GameStartProgress::Remove(const Value& closeParam) {
  Windows::Remove(closeParam);
  _vpTimeHandler->Cancel();
}

void GameStartProgress::Dispose() {
  Windows::Dispose();
  _vpTimeHandler->Cancel();
  // Taking the list out first leaves it empty, so a second `Dispose` has nothing to remove.
  for (const auto& [event, token] : std::exchange(_registrations, {})) {
    EventManager::instance().DelHandler(event, token);
  }
}

}  // namespace motte
