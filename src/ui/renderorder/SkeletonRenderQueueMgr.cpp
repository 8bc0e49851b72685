/*
 * Keeps a skeletal animation's materials in the render queue that its panel assigns. FillDrawCall
 * only stores the queue; OnRebuilt applies it to copies each time the animation has reassigned its
 * own materials.
 */
#include "ui/renderorder/SkeletonRenderQueueMgr.h"

#include "host/scene/SceneObject.h"
#include "ui/renderorder/SkeletonRenderer.h"

namespace motte {

// The base's OnCreate is not called, so there is no material list and no clipping callback, and
// the base methods that need the list return at once.
void SkeletonRenderQueueMgr::OnCreate() {
  _renderer = GetComponent<Renderer>();
  _skeletonRenderer = GetComponent<SkeletonRenderer>();
  RefreshPanel();
}

void SkeletonRenderQueueMgr::OnEnable() {
  if (_skeletonRenderer) _skeletonRenderer->meshAndMaterialsRebuilt.Add({this, &SkeletonRenderQueueMgr::OnRebuilt});
}

void SkeletonRenderQueueMgr::OnDisable() {
  if (!_skeletonRenderer) return;
  _skeletonRenderer->meshAndMaterialsRebuilt.Remove({this, &SkeletonRenderQueueMgr::OnRebuilt});
}

void SkeletonRenderQueueMgr::OnDestroy() {
  RenderQueueManage::OnDestroy();
  _currentRenderQueue = 0;
  _runningMaterialCache.clear();
  _materials.clear();
}

void SkeletonRenderQueueMgr::OnRebuilt() {
  // 0 means that no panel has handed over a queue yet; the animation's own materials then stay in
  // place.
  if (_currentRenderQueue == 0 || !_renderer) return;
  const Renderer::Materials& sources = _renderer->sharedMaterials();
  if (_materials.size() != sources.size()) {
    _materials.clear();
    for (const Ref<Material>& source : sources) {
      // One copy per source: slots that share a material share its copy, and a source that comes
      // back gets its earlier one.
      Ref<Material>& copy = _runningMaterialCache[source];
      if (source && !copy) copy = source->Copy();
      _materials.push_back(copy);
    }
  }
  for (const Ref<Material>& copy : _materials) {
    if (copy) copy->SetRenderQueue(_currentRenderQueue);
  }
  _renderer->SetSharedMaterials(_materials);
}

}  // namespace motte
