/*
 * Turns the screen's pixel size and the scaling settings into one height in UI units, from which
 * the size, the pixel ratio and the root's scale are all derived, so they agree. The scale is
 * applied on enabling and again in each frame, so a new screen size or setting needs no notice.
 */
#include "ui/toolkit/panels/UIRoot.h"

#include "host/render/Camera.h"
#include "host/render/Screen.h"

namespace motte {

void UIRoot::Broadcast(std::string_view method, const Value& argument) {
  // A receiver may destroy a root that comes later in the list, so each handle is tested just
  // before its use.
  for (const Handle<UIRoot>& root : SceneObject::FindComponents<UIRoot>()) {
    if (root) root->sceneObject().BroadcastMessage(method, argument);
  }
}

int UIRoot::activeHeight() const {
  int height = manualHeight;
  if (scalingStyle == Scaling::Flexible) {
    height = std::min(std::max(Screen::height(), minimumHeight), maximumHeight);
  } else if (fitWidth || !fitHeight) {
    // The height at which the design's width exactly spans the screen: 1280 units on a 1000 by 500
    // screen give 640. The cast keeps the division from dropping its fraction.
    const int showingWidth = RoundToInt(static_cast<double>(manualWidth) * Screen::height() / Screen::width());
    if (fitWidth) {
      height = fitHeight ? std::max(height, showingWidth) : showingWidth;
    } else {
      // The smaller height enlarges the design until it covers both sides: of 720 and 640, 640 is
      // taken.
      height = std::min(height, showingWidth);
    }
  }
  return std::max(height, 2);
}

Vector2 UIRoot::activeSize() const {
  const auto height = static_cast<float>(activeHeight());
  return {height * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()), height};
}

float UIRoot::pixelSizeAdjustment() const {
  return static_cast<float>(activeHeight()) / static_cast<float>(Screen::height());
}

void UIRoot::UpdateScale() {
  // An orthographic camera of size 1 sees 2 world units from bottom to top, hence the 2.
  const float scale = 2 / static_cast<float>(activeHeight());
  if (transform().localScale() != Vector3{scale, scale, scale}) transform().SetLocalScale({scale, scale, scale});
  FitCameras(Camera::All());
}

void UIRoot::OnEnable() {
  // Those below it are enabled only after it.
  FitCameras(sceneObject().GetComponentsInChildren<Camera>());
  UpdateScale();
}

void UIRoot::FitCameras(const std::vector<Handle<Camera>>& cameras) const {
  for (const Handle<Camera>& camera : cameras) {
    if (camera->orthographic && camera->transform().parent().get() == &transform()) camera->orthographicSize = 1;
  }
}

}  // namespace motte
