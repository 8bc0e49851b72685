#pragma once

#include <optional>

#include "host/scene/SceneObject.h"

namespace motte::inline host {
class Camera;
}

namespace motte {

/// Moves its object to a side or corner of the screen, a widget or a panel. At the screen's top it keeps below the
/// notch (`LuaManager.windowsTopAnchorSize`).
class UIAnchor : public Component {
 public:
  enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

  /// Puts `pixelOffset.y` back to what the notch adjustment left; 0 when there was none.
  void ResetPixelOffsetY() { pixelOffset.y = _initPixelOffsetY; }
  /// The world position that this pixel offset would give, without the top inset. Zero with nothing to anchor to.
  Vector3 GetOffByPixOff(Vector2 offset);

  /// Whose screen it anchors to when there is no container. By default, the camera that draws its layer.
  Handle<Camera> uiCamera;
  /// A widget, a panel, or any object with widgets below it.
  Handle<SceneObject> container;
  Side side = Side::Center;
  /// It anchors once and disables itself; a change of the screen's size has it anchor once more.
  bool runOnlyOnce = true;
  /// In parts of the area's size.
  Vector2 relativeOffset;
  /// In screen pixels against a camera, in the container's units otherwise.
  Vector2 pixelOffset;
  /// Lifts it clear of the home bar of a notched iPhone.
  bool anchorIphoneX = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  void OnFrame() override;
  void OnScreenResized();
  void Apply();
  /// In world space; nothing when there is nothing to anchor to. `inset` is in screen pixels.
  std::optional<Vector3> PositionFor(Vector2 offset, float inset);
  Rect ContainerArea(float inset) const;
  Vector2 PointIn(Rect area, Vector2 offset) const;

  float _initPixelOffsetY = 0;
  /// Set while it is disabled by its own doing.
  bool _resting = false;
};

}  // namespace motte
