#pragma once

#include "host/render/Renderer.h"

namespace motte {

class UIPanel;

/// Gives the renderers on and below its object a depth among the widgets of a panel, and that panel's clipping. Their
/// shaders read the clipping through PanelClip.glsl.
class RenderQueueManage : public Component {
 public:
  /// It is drawn behind the widgets of this depth and of greater ones.
  int depth() const { return _depth; }
  void SetDepth(int depth);

  /// Registers anew with `panel` or, when that is not set, with the nearest one.
  void RefreshPanel();
  /// Collects the materials again, and sets the sorting order of their renderers to 0.
  void refreshRenderQueue();
  /// Replaces the collected materials.
  void SetRenderMaterials(Renderer::Materials materials);
  /// Orders the renderers by `baseOrder` + `depth` instead.
  void SetUGUISortingOrder(int baseOrder = 0);

  /// The panel hands it its render queue.
  virtual void FillDrawCall(int renderQueue);
  virtual Renderer::Materials GetMaterials(Renderer& renderer);

  Handle<UIPanel> panel;
  /// The draw call that it was last put in front of.
  int drawCallID = 0;
  /// When false it works on copies, so that its queue and clipping do not leak into shared materials.
  bool isSharedMaterial = true;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ApplyClipping(Camera& renderingCamera);
  void WriteClip(size_t index, const UIPanel& clipping);
  void Unregister();

  int _depth = 0;
  Handle<Camera> _uiCamera;
  /// The one that knows of it; scripts may have set `panel` to another since.
  Handle<UIPanel> _registeredWith;
  /// There is no list before it is created and after it is destroyed.
  std::optional<Renderer::Materials> _listMaterial;
};

}  // namespace motte
