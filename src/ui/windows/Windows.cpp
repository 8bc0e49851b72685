/*
 * Implements what windows share: the index of their objects and panels, the visible and open
 * flags, the delayed close and the panel depths. InitWindow must run before getChild or SortWin,
 * which use the index and the list it fills.
 */
#include "ui/windows/Windows.h"

#include "lib/events/EventManager.h"
#include "lib/timers/vp_Timer.h"
#include "lib/util/SceneObjectUtil.h"
#include "ui/toolkit/panels/UIPanel.h"

namespace motte {

void Windows::InitWindow() {
  hash = SceneObjectUtil::GetNameObjHash(sceneObject());
  RefreshPanelList();
}

void Windows::RefreshPanelList() {
  if (!panelList) panelList = New<List<Handle<UIPanel>>>();
  panelList->items = sceneObject().GetComponentsInChildren<UIPanel>(Inactive::Include);
  _needReshDepth = true;
}

Handle<SceneObject> Windows::getChild(std::string_view name) const { return hash->Get(name).As<SceneObject>(); }

void Windows::RealShowWin() {
  _isShow = true;
  sceneObject().SetActive(true);
}

void Windows::RealHideWin() {
  _isShow = false;
  sceneObject().SetActive(false);
}

void Windows::OpenWins(const Value& /*obj*/, const Value& /*openParam*/) {
  _isAlive = true;
  // Stops the timer that DelayRemove started, so a window reopened within its delay gets no
  // DelayRemoveComplete from the earlier close.
  _delayCloseHandler->Cancel();
  EventManager::instance().SendEvent(kOpenEvent, &sceneObject());
}

void Windows::DelayRemove(const Value& closeParam) {
  vp_Timer::In(delayClose, vp_Timer::ArgCallback(this, &Windows::DelayRemoveComplete).Named("DelayRemoveComplete"),
               closeParam, _delayCloseHandler, true);
}

void Windows::SortWin(int depth) {
  constexpr int kStep = 10;
  winDepth = depth;
  _needReshDepth = false;

  const Handle<UIPanel> rootPanel = GetComponent<UIPanel>();
  std::vector<Handle<UIPanel>>& panels = panelList->items;
  // Empty handles sort to the end, and panels of equal depth keep their order.
  std::ranges::stable_sort(panels, {}, [](const Handle<UIPanel>& panel) { return panel ? panel->depth() : INT32_MAX; });
  for (double next = depth; const Handle<UIPanel>& panel : panels) {
    // The root does not use up a step: at depth 2000 the others get 2010, 2020 and so on.
    if (panel && panel != rootPanel) panel->SetDepth(TruncateToInt(next += kStep));
  }
  if (rootPanel) rootPanel->SetDepth(depth);
}

}  // namespace motte
