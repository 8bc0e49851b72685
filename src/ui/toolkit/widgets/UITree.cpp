/*
 * Finds cameras for UI layers, and creates, copies, names and orders objects in the UI tree. New
 * objects and copies take over their parent's layer, since that decides which cameras see them.
 */
#include "ui/toolkit/widgets/UITree.h"

#include <climits>

#include "host/core/Settings.h"
#include "host/render/Camera.h"
#include "ui/toolkit/panels/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {

int UITree::uiLayer() { return Settings::Integer("uiLayer", 5); }

Handle<Camera> UITree::FindCameraForLayer(int layer) {
  for (const Handle<Camera>& camera : Camera::All()) {
    if (camera->Sees(layer) && camera->sceneObject().GetComponentInParent<UIRoot>()) return camera;
  }
  // Reached when no camera under a `UIRoot` sees the layer.
  return Camera::ForLayer(layer);
}

Handle<SceneObject> UITree::AddChild(SceneObject& parent, std::string name) {
  const Handle<SceneObject> child = SceneObject::Create(std::move(name), parent.transform());
  child->SetLayer(parent.layer());
  return child;
}

Handle<SceneObject> UITree::AddCopy(SceneObject& parent, const SceneObject& original) {
  const Handle<SceneObject> copy = SceneObject::Instantiate(original, parent.transform());
  // Only the position is reset; the copy keeps the template's rotation and scale. Its whole
  // subtree then changes layer, as the template may come from another one.
  copy->transform().SetLocalPosition({});
  SetLayer(*copy, parent.layer());
  return copy;
}

void UITree::SetLayer(SceneObject& object, int layer) {
  object.SetLayer(layer);
  for (const Handle<Transform>& child : object.transform().children()) SetLayer(child->sceneObject(), layer);
}

std::string UITree::PathOf(const SceneObject& object) {
  const Handle<Transform> parent = object.transform().parent();
  return parent ? PathOf(parent->sceneObject()) + "/" + object.name : object.name;
}

int UITree::NextDepth(const SceneObject& object) {
  int deepest = -1;
  for (const Handle<UIWidget>& widget : object.GetComponentsInChildren<UIWidget>(Inactive::Include)) {
    deepest = std::max(deepest, widget->depth());
  }
  // Depths 3 and 7 give 8; no widgets, or only negative depths, give 0. Capping before the
  // addition prevents an overflow: `INT_MAX` yields itself.
  return std::min(deepest, INT_MAX - 1) + 1;
}

}  // namespace motte
