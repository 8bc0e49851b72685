#pragma once

#include "host/scene/Component.h"
#include "host/text/OverlayLabel.h"

namespace motte {

/// Writes the frame rate into the screen's top right corner.
class FpsView : public Component {
 public:
  /// What it shows; empty while it is disabled.
  const std::string& text() const { return _label->text(); }

  /// Real seconds between two measurements.
  float UpdateInterval = 0.5F;

 protected:
  void OnFirstFrame() override;
  void OnDisable() override { _label->Hide(); }

 private:
  void OnFrame() override;

  OverlayStyle _guiStyleHeader;
  int _frames = 0;
  float _timeLeft = 0;
  float _fps = 0;
  Ref<OverlayLabel> _label = New<OverlayLabel>();
};

}  // namespace motte
