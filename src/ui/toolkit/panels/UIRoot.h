#pragma once

#include "host/scene/SceneObject.h"

namespace motte::inline host {
class Camera;
}

namespace motte {

/// The top of a UI. It scales itself so that `activeHeight` of its units fill the screen's height, as seen by an
/// orthographic camera of size 1; the cameras directly below it are given that size.
class UIRoot : public Component {
 public:
  enum class Scaling {
    Flexible,     ///< One unit is one pixel, while the screen's height is within the limits.
    Constrained,  ///< The design size is fitted to the screen.
  };

  /// Sends the message to every active object under a root.
  static void Broadcast(std::string_view method, const Value& argument = {});

  /// The screen's height in UI units.
  int activeHeight() const;
  /// The screen's size in UI units.
  Vector2 activeSize() const;
  /// UI units in one screen pixel.
  float pixelSizeAdjustment() const;
  /// Applies the scale now. It also happens every frame.
  void UpdateScale();

  Scaling scalingStyle = Scaling::Constrained;
  /// The design size.
  int manualWidth = 1280;
  int manualHeight = 720;
  /// Which sides of the design must be wholly on screen. With neither, the design covers the screen.
  bool fitWidth = false;
  bool fitHeight = true;
  /// The limits of flexible scaling.
  int minimumHeight = 320;
  int maximumHeight = 1536;

 protected:
  void OnEnable() override;

 private:
  void OnFrame() override { UpdateScale(); }
  void FitCameras(const std::vector<Handle<Camera>>& cameras) const;
};

}  // namespace motte
