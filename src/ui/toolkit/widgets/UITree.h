#pragma once

#include "host/scene/SceneObject.h"

namespace motte::inline host {
class Camera;
}

namespace motte {

/// Helpers for building and changing a tree of UI objects.
class UITree {
 public:
  /// The layer that the UI is on: the setting "uiLayer", 5 by default.
  static int uiLayer();
  /// An enabled camera that draws the layer: one under a UI root if there is any. Empty when there is none.
  static Handle<Camera> FindCameraForLayer(int layer);

  /// A new object at the parent's origin and on its layer.
  static Handle<SceneObject> AddChild(SceneObject& parent, std::string name);
  /// The same with a copy of a template.
  static Handle<SceneObject> AddCopy(SceneObject& parent, const SceneObject& original);
  /// For the object and all below it.
  static void SetLayer(SceneObject& object, int layer);
  /// The names from its root down to it, joined by "/".
  static std::string PathOf(const SceneObject& object);
  /// A depth in front of every widget on and below the object.
  static int NextDepth(const SceneObject& object);
};

}  // namespace motte
