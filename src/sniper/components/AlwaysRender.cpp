/*
 * Replaces the renderer's local bounds once, on the first frame, provided the object has both a
 * mesh holder and a renderer.
 */
#include "sniper/components/AlwaysRender.h"

#include "host/render/MeshHolder.h"
#include "host/render/Renderer.h"
#include "host/scene/SceneObject.h"

namespace motte {

void AlwaysRender::OnFirstFrame() {
  const Handle<Renderer> renderer = GetComponent<Renderer>();
  if (!GetComponent<MeshHolder>() || !renderer) return;
  renderer->SetLocalBounds({{0, 0, 0}, {kSize, kSize, kSize}});
}

}  // namespace motte
