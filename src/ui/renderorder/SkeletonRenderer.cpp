/*
 * Assigns the materials before raising the signal, so that listeners can replace them afterwards.
 */
#include "ui/renderorder/SkeletonRenderer.h"

#include "host/scene/SceneObject.h"

namespace motte {

void SkeletonRenderer::OnLateFrame() {
  if (const Handle<Renderer> renderer = GetComponent<Renderer>()) renderer->SetSharedMaterials(materials);
  meshAndMaterialsRebuilt();
}

}  // namespace motte
