/*
 * Counts the enabled full-screen windows in `stackValue`, and shows or hides the shared backdrop
 * and sets the window manager's `closeCamera` to match.
 */
#include "ui/backdrop/ShowScreenshotBG.h"

#include "lib/events/EventManager.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/windows/LayerManager.h"
#include "ui/windows/WinsManager.h"

namespace motte {
namespace {

void SetBackdropShown(bool shown) {
  const LayerManager& layers = LayerManager::instance();
  for (const Handle<SceneObject>& part : {layers.SCREENSHOOT_BG, layers.SCREENSHOOT_TEXTURE}) {
    if (part) part->SetActive(shown);
  }
}

}  // namespace

void ShowScreenshotBG::SetTextureDepth(int depth) const {
  const Handle<SceneObject> backdrop = LayerManager::instance().SCREENSHOOT_BG;
  if (const Handle<UIPanel> panel = backdrop ? backdrop->GetComponent<UIPanel>() : nullptr) panel->SetDepth(depth);
}

void ShowScreenshotBG::OnEnable() {
  // Counted even without a backdrop, since OnDisable lowers the count in any case.
  ++stackValue;
  if (!LayerManager::instance().SCREENSHOOT_BG) return;
  SetBackdropShown(true);
  WinsManager::instance().closeCamera = true;
}

void ShowScreenshotBG::OnDisable() {
  // With two windows enabled, closing one leaves 1 and the backdrop stays.
  if (--stackValue > 0) return;
  // Cleared before the event, so that a window enabled by a handler can set it again and keep it.
  WinsManager::instance().closeCamera = false;
  EventManager::instance().SendEvent("FULL_SCREEN_WIN_CHANGE", {}, {false});
  // A handler may have shown another full-screen window.
  if (stackValue <= 0) SetBackdropShown(false);
}

}  // namespace motte
