#pragma once

#include "host/render/Camera.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/panels/UIRoot.h"
#include "ui/toolkit/widgets/UITree.h"

namespace motte {
class UITexture;
}

namespace motte::test {

/// Sizes the screen and makes "UI Root", with a panel, and "UI Root/Camera", which clears to black. One UI unit is one
/// pixel, with the origin in the middle. Every late frame runs the toolkit's passes, as the boot component does.
struct UIScene {
  explicit UIScene(int screenWidth = 200, int screenHeight = 200);

  /// On a new object under `parent`, or else under the root.
  template <class T>
  Handle<T> Add(Vector2 position = {}, Handle<Component> parent = {}, std::string name = "Child") const {
    const auto object = UITree::AddChild(parent ? parent->sceneObject() : root->sceneObject(), std::move(name));
    object->transform().SetLocalPosition({position.x, position.y, 0});
    return object->AddComponent<T>();
  }
  /// A widget of flat colour; `area` has its centre for x and y.
  Handle<UITexture> AddBox(Color color, Rect area, int depth = 0, Handle<Component> parent = {}) const;
  /// A panel that clips without a soft border; `area` has its centre for x and y.
  Handle<UIPanel> AddClip(Rect area, Handle<Component> parent = {}) const;

  Handle<UIRoot> root;
  Handle<UIPanel> panel;
  Handle<Camera> camera;
};

}  // namespace motte::test
