/*
 * Looks for the object's holder while its handle is empty, and reads the shared mesh afresh.
 */
#include "host/render/MeshRenderer.h"

#include "host/scene/SceneObject.h"

namespace motte::inline host {

Mesh* MeshRenderer::shownMesh() {
  if (!_holder) _holder = GetComponent<MeshHolder>();
  return _holder ? _holder->sharedMesh.get() : nullptr;
}

}  // namespace motte::inline host
