/*
 * Describes the render order components to the type registry, with the members and defaults that
 * can be reached by name.
 */
#include "host/core/Describe.h"
#include "ui/renderorder/SkeletonRenderQueueMgr.h"
#include "ui/renderorder/SkeletonRenderer.h"
#include "ui/renderorder/SkinnedSpriteMesh.h"
#include "ui/toolkit/panels/UIPanel.h"

namespace motte {

void DescribeUiRenderorder(Types& types) {
  // Depth is a property rather than a field, so that a write goes through SetDepth and has the
  // draw calls rebuilt. FillDrawCall is virtual, so a call by name on a SkeletonRenderQueueMgr
  // reaches its override.
  types.Class<RenderQueueManage, Component>("GameFrameWork.RenderQueueManage")
      .Method("RefreshPanel", &RenderQueueManage::RefreshPanel)
      .Method("SetUGUISortingOrder", &RenderQueueManage::SetUGUISortingOrder)
      .Defaults(0)
      .Method("FillDrawCall", &RenderQueueManage::FillDrawCall)
      .Method("SetRenderMaterials", &RenderQueueManage::SetRenderMaterials)
      .Method("refreshRenderQueue", &RenderQueueManage::refreshRenderQueue)
      .Field("panel", &RenderQueueManage::panel, kScriptStored)
      .Property("depth", &RenderQueueManage::depth, &RenderQueueManage::SetDepth, kScriptStored)
      .Field("drawCallID", &RenderQueueManage::drawCallID)
      .Field("isSharedMaterial", &RenderQueueManage::isSharedMaterial);
  // Adds no members of its own; what can be called on it comes from the base named here.
  types.Class<SkeletonRenderQueueMgr, RenderQueueManage>("GameFrameWork.SkeletonRenderQueueMgr").Unlisted();

  types.Class<SkeletonRenderer, Component>("SkeletonRenderer")
      .Field("materials", &SkeletonRenderer::materials, kScriptStored);
  // These are the values that the component copies to its renderer, so a change to them shows from
  // the next late frame.
  types.Class<SkinnedSpriteMesh, Component>("SkinnedSpriteMesh")
      .Field("sharedMaterials", &SkinnedSpriteMesh::sharedMaterials, kScriptStored)
      .Field("sortingOrder", &SkinnedSpriteMesh::sortingOrder, kScriptStored);
}

}  // namespace motte
