/*
 * Keeps UI objects on top of the scene points they are pinned to. On every frame, each pinned
 * object is placed, scaled and faded by its camera distance, and then its update callback runs.
 * Pins and callbacks live in separate maps, so a callback can outlast its pin.
 */
#include "ui/windows/HUDWindow.h"

#include "host/core/Error.h"
#include "ui/cameras/CameraManager.h"
#include "ui/toolkit/panels/UIRect.h"

namespace motte {

void HUDWindow::OnCreate() {
  Windows::OnCreate();
  instance = this;
}

void HUDWindow::AddHudUi(SceneObject& ui, Handle<Transform> bindObj, bool ingoreScale) {
  // Pinning an object again reuses its entry, so an earlier fade setting remains.
  Pin& pin = _hudUiDic[ui];
  pin.bindObj = bindObj;
  pin.ingoreScale = ingoreScale;
  ui.transform().SetParent(transform());
  ui.transform().SetLocalScale({1, 1, 1});
  ui.SetActive(true);
}

void HUDWindow::SetHudUiAlphaDistance(SceneObject& ui, const Value& alphaObj, float distance, float smoothDistance) {
  Pin* pin = _hudUiDic.Find(ui);
  // Does nothing unless the object is already pinned, so AddHudUi must come first.
  if (!pin || !alphaObj.As<UIRect>()) return;
  pin->alphaObj = alphaObj.As<UIRect>();
  pin->alphaDistance = distance;
  pin->alphaSmoothDistance = smoothDistance;
}

void HUDWindow::AddHudUpdate(SceneObject& ui, UpdateFun updateFun, Value parm) {
  _hudUpdateDic[ui] = {std::move(updateFun), std::move(parm)};
}

void HUDWindow::RemoveHudUi(Handle<SceneObject> ui, bool isHide) {
  _hudUiDic.Remove(ui);
  if (!isHide || !ui) RemoveHudUpdate(ui);
  if (ui) isHide ? ui->SetActive(false) : ui->Destroy();
}

void HUDWindow::RemoveBind(SceneObject& ui) {
  if (_hudUiDic.Remove(ui)) ui.transform().SetPosition({-1000, -1000, 0});
}

void HUDWindow::LayoutUI(Handle<SceneObject> ui, Handle<Transform> bindObj, bool ingoreScale) {
  try {
    const float distance = CameraManager::instance().CameraDistance(bindObj->position());
    MoveToTargetPos(*ui, bindObj->position());
    // With the default of 8, distance 16 gives scale 0.5 and distance 4 gives 2. The check on
    // distance avoids dividing by zero.
    if (!ingoreScale && distance > 0) ui->transform().SetLocalScale(Vector3{1, 1, 1} * (distanceScaleParm / distance));

    const Pin* pin = _hudUiDic.Find(ui);
    if (!pin || !pin->alphaObj) return;
    const float left = pin->alphaDistance - distance;
    // With alphaDistance 20 and alphaSmoothDistance 5, distance 14 gives 1, 17 gives 3 / 5 = 0.6,
    // and 20 gives 0. A smooth distance of 0 never divides, as a positive rest is not below it.
    pin->alphaObj->SetAlpha(left <= 0 ? 0 : left < pin->alphaSmoothDistance ? left / pin->alphaSmoothDistance : 1);
  } catch (const Error&) {
    _exceptionKey.push_back(ui);
  }
}

void HUDWindow::MoveToTargetPos(SceneObject& srcObj, Vector3 targetPos) const {
  srcObj.transform().SetPosition(CameraManager::instance().WorldToUI(targetPos, uiScale));
}

void HUDWindow::OnFrame() {
  // A snapshot, since the callbacks may pin and unpin.
  std::vector<Handle<SceneObject>> pinned;
  pinned.reserve(_hudUiDic.size());
  for (const auto& [ui, pin] : _hudUiDic) pinned.push_back(ui);

  for (const Handle<SceneObject>& ui : pinned) {
    // Looked up again, because an earlier callback in this pass may have unpinned it.
    const Pin* pin = _hudUiDic.Find(ui);
    if (!pin) continue;
    LayoutUI(ui, pin->bindObj, pin->ingoreScale);
    if (const auto found = _hudUpdateDic.find(ui); found != _hudUpdateDic.end()) {
      // A copy, so the callback may remove its own entry while it runs.
      const FrameCall call = found->second;
      call.updateFun(call.parm);
    }
  }
  for (const Handle<SceneObject>& ui : std::exchange(_exceptionKey, {})) RemoveHudUi(ui, true);
}

}  // namespace motte
