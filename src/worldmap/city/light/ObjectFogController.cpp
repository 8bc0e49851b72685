/*
 * Puts fog settings into a mesh renderer's property block, from this object each frame or from the
 * scene-wide fog when that overrides it. Both routes end in `Apply`, which keeps `mpb` in step
 * with the block.
 */
#include "worldmap/city/light/ObjectFogController.h"

#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "worldmap/city/light/GlobalObjectFogController.h"

namespace motte {

void ObjectFogController::Update() {
  // Both conditions are needed: once the scene-wide fog is disabled, the object writes its own
  // settings again.
  if (overridedFromGlobalController && GlobalObjectFogController::Exists()) return;
  Apply(*this);
}

void ObjectFogController::Apply(const FogSettings& settings) {
  if (!mpb || !renderer) return;
  // Written in place, the renderer's block changes only when a value does; `mpb` is left as a copy of it.
  ShaderValues& block = renderer->propertyBlock();
  settings.WriteTo(block);
  // Comparing both versions notices a change on either side, also one made outside this class, and
  // skips the copy otherwise.
  if (mpb->version() == _copiedVersion && block.version() == _blockVersion) return;
  mpb->Clear();
  mpb->Merge(block);
  _copiedVersion = mpb->version();
  _blockVersion = block.version();
}

void ObjectFogController::OnCreate() {
  if (!mpb) mpb = New<PropertyBlock>();
  if (!renderer) renderer = GetComponent<MeshRenderer>();
}

void ObjectFogController::OnEnable() {
  // The override flag is not tested here, since the scene-wide fog reads it each frame and it may
  // change later.
  if (mpb && renderer) GlobalObjectFogController::AddFogController(this);
}

void ObjectFogController::OnDisable() {
  if (mpb && renderer) {
    mpb->Clear();
    renderer->SetPropertyBlock(mpb.get());
  }
  GlobalObjectFogController::RemoveFogController(this);
}

}  // namespace motte
