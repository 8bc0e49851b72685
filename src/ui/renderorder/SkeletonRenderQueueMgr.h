#pragma once

#include <unordered_map>

#include "ui/renderorder/RenderQueueManage.h"

namespace motte {

class SkeletonRenderer;

/// Gives a skeletal animation a depth among the widgets of a panel. It is not clipped.
class SkeletonRenderQueueMgr : public RenderQueueManage {
 public:
  void FillDrawCall(int renderQueue) override { _currentRenderQueue = renderQueue; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// Puts the copies in place of the materials that the animation has just assigned.
  void OnRebuilt();

  Handle<Renderer> _renderer;
  Handle<SkeletonRenderer> _skeletonRenderer;
  Renderer::Materials _materials;
  int _currentRenderQueue = 0;
  /// The copy of each source material.
  std::unordered_map<Ref<Material>, Ref<Material>> _runningMaterialCache;
};

}  // namespace motte
