#pragma once

#include "host/scene/Component.h"

namespace motte {

class RichLabel;
class UISprite;

/// A speech bubble. It starts hidden, and hides again 500 frames after it was last told to talk.
class HUDTalk : public Component {
 public:
  void ShowTalk(std::string msg);

  Handle<UISprite> uiBg;
  Handle<RichLabel> richLabel;

 protected:
  void OnCreate() override { SetShown(_isShow); }
  void OnFirstFrame() override;

 private:
  void OnFrame() override;
  void SetShown(bool shown);

  /// In frames: how long it has been shown, and how long it stays.
  int _cTime = 0;
  int _allTime = 500;
  std::string _msg;
  bool _isShow = false;
};

}  // namespace motte
