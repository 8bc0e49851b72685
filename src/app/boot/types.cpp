/*
 * Describes the boot classes to the type registry by pairing names with pointers to their members.
 * `GameManager` gets a constructor, its shared instance and methods, while the two components get
 * fields only.
 */
#include "app/boot/GameManager.h"
#include "app/boot/GameStart.h"
#include "app/boot/GameStartProgress.h"
#include "host/core/Describe.h"
#include "host/media/video/VideoPlayer.h"
#include "host/render/RenderTexture.h"
#include "ui/localization/XUILocalize.h"
#include "ui/toolkit/controls/UIProgressBar.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/UITweenPlayer.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace motte {

// `GameStartProgress` declares this function a friend, which is what allows the pointers to its
// private members below. The compiler checks the member pointers but not the strings, so renaming
// a member does not change the name it is described under.
void DescribeAppBoot(Types& types) {
  // `Defaults(true)` stands directly after `FixGame`; keep the two together when adding methods.
  types.Class<GameManager>("GameManager")
      .Constructor<>()
      .StaticProperty("instance", &GameManager::instance)
      .Field("gameStart", &GameManager::gameStart)
      .Field("uiRoot", &GameManager::uiRoot)
      .Method("ShowErrorAndRefresh", &GameManager::ShowErrorAndRefresh)
      .Method("InitRestartObject", &GameManager::InitRestartObject)
      .Method("HideRestartObject", &GameManager::HideRestartObject)
      .Method("QuitGame", &GameManager::QuitGame)
      .Method("BtnFixGame", &GameManager::BtnFixGame)
      .Method("FixGame", &GameManager::FixGame)
      .Defaults(true)
      .Method("RestartGame", &GameManager::RestartGame)
      .Method("DllUpdateRestartGame", &GameManager::DllUpdateRestartGame)
      .Method("ClearAllCache", &GameManager::ClearAllCache);

  // Derives from `Component`, and its five fields are all described as stored.
  types.Class<GameStart, Component>("GameStart")
      .Unlisted()
      .Field("isDebugDevelop", &GameStart::isDebugDevelop, kStored)
      .Field("isShowLog", &GameStart::isShowLog, kStored)
      .Field("isGuid", &GameStart::isGuid, kStored)
      .Field("isWorldNetwork", &GameStart::isWorldNetwork, kStored)
      .Field("fpsCounter", &GameStart::fpsCounter, kStored);

  // The stored fields are the public ones that the window reads while it sets itself up and runs.
  // The progress values, the subscriptions and the tip timer are left out, since the window builds
  // them itself. The last four are the private parts of the intro video: the window's own code
  // tests, uses and empties them but never fills them, so whoever shows a video has to set them
  // from outside.
  types.Class<GameStartProgress, Windows>("GameStartProgress")
      .Unlisted()
      .Field("versionTxt", &GameStartProgress::versionTxt, kStored)
      .Field("maxScreenSize", &GameStartProgress::maxScreenSize, kStored)
      .Field("minUIHeight", &GameStartProgress::minUIHeight, kStored)
      .Field("loadingBgHeight", &GameStartProgress::loadingBgHeight, kStored)
      .Field("loaingMoveTip", &GameStartProgress::loaingMoveTip, kStored)
      .Field("loaingTip", &GameStartProgress::loaingTip, kStored)
      .Field("progress", &GameStartProgress::progress, kStored)
      .Field("fixBtn", &GameStartProgress::fixBtn, kStored)
      .Field("logoSprite", &GameStartProgress::logoSprite, kStored)
      .Field("isResizeFullScreen", &GameStartProgress::isResizeFullScreen, kStored)
      .Field("isDynamicUIHeight", &GameStartProgress::isDynamicUIHeight, kStored)
      .Field("initTips", &GameStartProgress::initTips, kStored)
      .Field("progressBar", &GameStartProgress::progressBar, kStored)
      .Field("tipsBar", &GameStartProgress::tipsBar, kStored)
      .Field("tipBarLabel", &GameStartProgress::tipBarLabel, kStored)
      .Field("healthTips", &GameStartProgress::healthTips, kStored)
      .Field("customBg", &GameStartProgress::customBg, kStored)
      .Field("_mpc", &GameStartProgress::_mpc, kNative)
      .Field("_videoImage", &GameStartProgress::_videoImage, kNative)
      .Field("_myTexture", &GameStartProgress::_myTexture, kNative)
      .Field("_playTween", &GameStartProgress::_playTween, kNative);
}

}  // namespace motte
