/*
 * Times a wait on the server clock and shows or hides the sign by scaling it to 1 or 0, so its
 * object stays active throughout.
 */
#include "ui/atlases/WebLoadingUI.h"

#include "net/clock/ServerTimeManager.h"
#include "ui/atlases/WebUIAtlasManager.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {

void WebLoadingUI::OnCreate() {
  _state = kNew;
  _ui = transform().Find("sign");
  if (const Handle<UIWidget> sign = _ui ? _ui->GetComponent<UIWidget>() : nullptr) _uiWidth = sign->width();
  WebUIAtlasManager::instance().AddCloneTest(*this);
  Hide();
}

void WebLoadingUI::DoShow() {
  startTime = ServerTimeManager::instance().curTime();
  Hide();
}

void WebLoadingUI::CheckShow() const {
  // With a start at 1000 and `lessTime` 500, the sign appears at the first check from 1500 on.
  SetSignShown(Open && ServerTimeManager::instance().curTime() - startTime >= lessTime);
}

void WebLoadingUI::SetSignShown(bool shown) const {
  if (_ui) _ui->SetLocalScale(shown ? Vector3{1, 1, 1} : Vector3{});
}

}  // namespace motte
