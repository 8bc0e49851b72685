#pragma once

#include <optional>

#include "host/scene/SceneObject.h"

namespace motte {

inline namespace host {
class Camera;
}

class UICamera;

/// A finger or the mouse, as the events see it. Positions and deltas are screen pixels.
struct UITouch {
  static constexpr int kMouseId = -1;

  int id = kMouseId;
  Vector2 pos;
  /// The movement in this frame.
  Vector2 delta;
  /// The movement since the press.
  Vector2 totalDelta;
  /// What lies under it now.
  Handle<SceneObject> current;
  Handle<SceneObject> pressed;
  bool dragStarted = false;
};

/// Turns the player's input into the events of `UIEventReceiver`. It sits beside a camera and looks through it for
/// colliders. Of several, the one whose camera draws last is asked first.
class UICamera : public Component {
 public:
  enum class EventType {
    UI,     ///< The topmost visible widget wins, by panel depth and then widget depth.
    World,  ///< The nearest collider wins. Such a hit is not "over the UI".
  };

  struct Hit {
    Handle<SceneObject> object;
    Handle<UICamera> camera;
    Vector3 worldPoint;
  };

  /// What a press at that screen position would reach.
  static std::optional<Hit> Raycast(Vector2 screenPosition);
  /// Whether a UI element lies under the pointer now.
  static bool isOverUI();
  /// Where the last ray of the input hit.
  static Vector3 lastWorldPosition();
  static Handle<SceneObject> hoveredObject();
  /// The object that gets the keys. A press selects what it hits.
  static Handle<SceneObject> selectedObject();
  static void SetSelectedObject(Handle<SceneObject> object);

  /// The pointer whose event is being delivered; nothing at other times.
  static std::optional<UITouch> currentTouch();
  /// The world point at which that pointer lies on the x-y plane of `plane`, seen through the camera that saw its
  /// press.
  static std::optional<Vector3> CurrentTouchOn(const Transform& plane);
  /// That pointer's release will not be a click.
  static void CancelClick();

  Handle<Camera> cachedCamera() const;

  EventType eventType = EventType::UI;
  /// The layers that get events, among those that the camera draws.
  int eventReceiverMask = -1;
  bool allowMultiTouch = true;
  /// The pixels that a press must travel to become a drag.
  float dragThreshold = 8;
  /// A press that travels more pixels than this is no click.
  float clickThreshold = 20;
  /// The seconds that the mouse must rest, or a finger hold, before the tool tip shows.
  float tooltipDelay = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFrame() override;
  std::optional<Hit> Pick(Vector2 screenPosition);
};

}  // namespace motte
