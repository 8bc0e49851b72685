/*
 * Pushes its own materials and sorting order to the renderer, so lasting changes must be made on
 * this component.
 */
#include "ui/renderorder/SkinnedSpriteMesh.h"

#include "host/scene/SceneObject.h"

namespace motte {

void SkinnedSpriteMesh::OnLateFrame() {
  const Handle<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) return;
  if (renderer->sharedMaterials() != sharedMaterials) renderer->SetSharedMaterials(sharedMaterials);
  renderer->sortingOrder = sortingOrder;
}

}  // namespace motte
