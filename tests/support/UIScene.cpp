/*
 * Sets up a small UI tree for tests, with its own camera, root and panel, and a component that
 * drives the toolkit in place of the game's boot code. AddBox and AddClip both go through Add,
 * which places the new object by its centre.
 */
#include "support/UIScene.h"

#include "host/render/Screen.h"
#include "ui/atlases/WebUIAtlasManager.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace motte::test {
namespace {

// Keeps the order of the passes: rects first, then the panels, then the check of atlases still
// loading.
class PassDriver final : public Component {
  void OnLateFrame() override {
    UIRect::StaticUpdate();
    UIPanel::StaticLateUpdate();
    WebUIAtlasManager::instance().LoopCheck();
  }
};

}  // namespace

UIScene::UIScene(int screenWidth, int screenHeight) {
  Screen::SetResolution(screenWidth, screenHeight);
  const Handle<SceneObject> top = SceneObject::Create("UI Root");
  top->SetLayer(UITree::uiLayer());

  const Handle<SceneObject> eye = UITree::AddChild(*top, "Camera");
  eye->tag = "UICamera";
  camera = eye->AddComponent<Camera>();
  camera->orthographic = true;
  // The camera lies in the same plane as the widgets, so the near plane must be behind it for
  // depth 0 to be in view.
  camera->nearClip = -10;
  camera->farClip = 10;
  // The mask has one bit a layer: layer 5 gives 32.
  camera->layerMask = 1 << top->layer();

  root = top->AddComponent<UIRoot>();
  root->manualWidth = screenWidth;
  root->manualHeight = screenHeight;
  root->UpdateScale();
  panel = top->AddComponent<UIPanel>();
  top->AddComponent<PassDriver>();
}

Handle<UITexture> UIScene::AddBox(Color color, Rect area, int depth, Handle<Component> parent) const {
  const auto box = Add<UITexture>({area.x, area.y}, parent, "Box");
  box->SetDimensions(RoundToInt(area.width), RoundToInt(area.height));
  box->SetColor(color);
  box->SetDepth(depth);
  return box;
}

Handle<UIPanel> UIScene::AddClip(Rect area, Handle<Component> parent) const {
  const auto clip = Add<UIPanel>({area.x, area.y}, parent, "Clip");
  clip->clipping = UIPanel::Clipping::SoftClip;
  clip->baseClipRegion = {0, 0, area.width, area.height};
  clip->clipSoftness = {};
  return clip;
}

}  // namespace motte::test
