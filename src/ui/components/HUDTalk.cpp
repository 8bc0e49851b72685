/*
 * Shows a message and counts frames until it hides its object again.
 */
#include "ui/components/HUDTalk.h"

#include "host/scene/SceneObject.h"
#include "ui/richtext/RichLabel.h"

namespace motte {

void HUDTalk::SetShown(bool shown) {
  _isShow = shown;
  sceneObject().SetActive(shown);
}

void HUDTalk::OnFirstFrame() {
  SetShown(_isShow);
  if (richLabel) richLabel->SetText(_msg);
}

void HUDTalk::ShowTalk(std::string msg) {
  // Restarts the count even when the message is the same, so repeated talk keeps the bubble open;
  // only the label's update is skipped.
  _cTime = 0;
  SetShown(true);
  if (msg == _msg) return;
  _msg = std::move(msg);
  if (richLabel) richLabel->SetText(_msg);
}

void HUDTalk::OnFrame() {
  if (!_isShow) return;
  if (_cTime >= _allTime) return SetShown(false);
  ++_cTime;
}

}  // namespace motte
