#pragma once

#include "host/core/Callback.h"
#include "ui/extended/BaseUI.h"

namespace motte {

/// Gives a button a grey disabled look, and reports its presses to the one hook that all such buttons share.
class ExtendButton : public BaseUI {
 public:
  /// The higher, the darker.
  enum class GrayLv { Level0, Level1, Level2, Level3 };

  /// Gets the button's object, whether it went down or up, and its `publicEventType`.
  static inline Callback<void(Handle<SceneObject>, bool, const std::string&)> onPublicPressEvent;

  /// Switches the look, the toolkit's button and the click box, as far as the object has them.
  void SetButtonEnable(bool b);
  /// Colours the object's sprite.
  void SetColor(Color color);

  bool isEnablePublicEvent = true;
  std::string publicEventType;
  GrayLv grayLv = GrayLv::Level0;

 protected:
  void OnCreate() override;

 private:
  void ReportPress(Handle<SceneObject> object, bool isPressed) const;
};

}  // namespace motte
