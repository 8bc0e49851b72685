#include "host/core/Log.h"
#include "lib/control/GameControl.h"
#include "platform/PlatformManager.h"
#include "platform/bridges/BridgeMessages.h"
#include "resources/localization/XLocalizationManager.h"
#include "ui/toolkit/controls/UIInput.h"
#include "ui/toolkit/panels/UIRoot.h"
#include "ui/windows/GameAlert.h"

namespace motte {
namespace {

/// How the UI root fits the screen in portrait.
struct Fitting {
  bool fitWidth = false;
  int manualWidth = 0;
  bool fitHeight = false;
  int manualHeight = 0;
};

Fitting& portraitFitting() { return Singleton<Fitting>(); }

Handle<UIRoot> FindUiRoot() {
  const std::vector<Handle<UIRoot>> roots = SceneObject::FindComponents<UIRoot>();
  return roots.empty() ? Handle<UIRoot>() : roots.front();
}

void RememberFitting() {
  if (const Handle<UIRoot> root = FindUiRoot()) {
    portraitFitting() = {root->fitWidth, root->manualWidth, root->fitHeight, root->manualHeight};
  }
}

/// Only a fitting of one side turns: the other side's then fits, with the two sizes swapped.
void TurnFitting(bool isReversal) {
  const Fitting& portrait = portraitFitting();
  const Handle<UIRoot> root = FindUiRoot();
  if (!root || portrait.fitWidth == portrait.fitHeight) return;
  root->fitWidth = isReversal != portrait.fitWidth;
  root->fitHeight = isReversal != portrait.fitHeight;
  root->manualWidth = isReversal ? portrait.manualHeight : portrait.manualWidth;
  root->manualHeight = isReversal ? portrait.manualWidth : portrait.manualHeight;
}

void PressEnter() {
  const Handle<UIInput> field = UIInput::selection;
  if (!field) return;
  Log::Info("KeyboardEnter --has Selection");
  field->KeyBoardEnter();
}

}  // namespace

/// Lends the folders below the windows, the UI root and the text fields.
void ConnectUi() {
  GameControl::alert = [](std::string_view content, std::string_view button, const GameControl::AlertAction& action,
                          const Value& clickParam) { GameAlert::CallAlertWindow(content, button, action, clickParam); };
  GameControl::closeAlert = [] { GameAlert::DestoryAlertWindow(); };
  PlatformManager::rememberUiFitting = RememberFitting;
  PlatformManager::turnUiFitting = TurnFitting;
  BridgeMessages::pressEnter = PressEnter;
  XLocalizationManager::relocalizeUi = [] { UIRoot::Broadcast("OnLocalize"); };
}

}  // namespace motte
