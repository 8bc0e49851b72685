/*
 * Writes `order` into the renderers once, on the first frame, so changing it later has no effect.
 * The single form takes one renderer, the mesh kind first; the other form covers both kinds
 * throughout the hierarchy.
 */
#include "worldmap/city/scenefx/SetSortingLayer.h"

#include "host/anim/SkinnedMeshRenderer.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"

namespace motte {

void SetSortingLayer::OnFirstFrame() {
  Handle<Renderer> renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = GetComponent<SkinnedMeshRenderer>();
  if (renderer) renderer->sortingOrder = order;
}

void SetSortingLayerForChildrens::OnFirstFrame() {
  for (const auto& each : sceneObject().GetComponentsInChildren<MeshRenderer>()) each->sortingOrder = order;
  for (const auto& each : sceneObject().GetComponentsInChildren<SkinnedMeshRenderer>()) each->sortingOrder = order;
}

}  // namespace motte
