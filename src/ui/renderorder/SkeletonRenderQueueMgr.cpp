#include "ui/renderorder/SkeletonRenderQueueMgr.h"

#include "host/scene/SceneObject.h"
#include "ui/renderorder/SkeletonRenderer.h"

namespace motte {

void SkeletonRenderQueueMgr::OnCreate() {
  m_Renderer = GetComponent<Renderer>();
  m_SkeletonRenderer = GetComponent<SkeletonRenderer>();
  RefreshPanel();
}

void SkeletonRenderQueueMgr::OnEnable() {
  if (m_SkeletonRenderer) m_SkeletonRenderer->meshAndMaterialsRebuilt.Add({this, &SkeletonRenderQueueMgr::OnRebuilt});
}

void SkeletonRenderQueueMgr::OnDisable() {
  if (!m_SkeletonRenderer) return;
  m_SkeletonRenderer->meshAndMaterialsRebuilt.Remove({this, &SkeletonRenderQueueMgr::OnRebuilt});
}

void SkeletonRenderQueueMgr::OnDestroy() {
  RenderQueueManage::OnDestroy();
  m_CurrentRenderQueue = 0;
  m_RuningMaterialCahce.clear();
  m_Materials.clear();
}

void SkeletonRenderQueueMgr::OnRebuilt() {
  if (m_CurrentRenderQueue == 0 || !m_Renderer) return;
  const Renderer::Materials& sources = m_Renderer->sharedMaterials();
  if (m_Materials.size() != sources.size()) {
    m_Materials.clear();
    for (const Ref<Material>& source : sources) {
      Ref<Material>& copy = m_RuningMaterialCahce[source];
      if (source && !copy) copy = source->Copy();
      m_Materials.push_back(copy);
    }
  }
  for (const Ref<Material>& copy : m_Materials) {
    if (copy) copy->SetRenderQueue(m_CurrentRenderQueue);
  }
  m_Renderer->SetSharedMaterials(m_Materials);
}

}  // namespace motte
