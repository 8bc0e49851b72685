#pragma once

#include "host/scene/Component.h"
#include "host/text/OverlayLabel.h"

namespace motte {

/// Measures the memory in use every 601 frames, and can show it over the game. Place it in a scene.
class Debugger : public Component {
 public:
  bool OnMemoryGUI = false;
  /// The overlay's text.
  std::string sUserMemory;
  // In megabytes.
  int64_t ManagedUsedM = 0;
  int64_t AllMemory = 0;
  /// The largest heap seen.
  int64_t Max = 0;

 private:
  static constexpr int kFramesBetween = 600;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override { _overlay->Hide(); }
  void Measure();

  OverlayStyle _guiStyleHeader;
  /// Frames since the last measurement.
  int _index = kFramesBetween;
  Ref<OverlayLabel> _overlay = New<OverlayLabel>();
};

}  // namespace motte
