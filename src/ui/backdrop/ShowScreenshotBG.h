#pragma once

#include "host/scene/Component.h"

namespace motte {

/// For full-screen windows: the backdrop is shown while at least one of these is enabled. Scripts hear of it through
/// the event "FULL_SCREEN_WIN_CHANGE": true at the window manager's next step, false at once.
class ShowScreenshotBG : public Component {
 public:
  /// Sets the depth of the backdrop's panel, if it has one.
  void SetTextureDepth(int depth) const;

  /// How many are enabled.
  static inline int stackValue = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace motte
