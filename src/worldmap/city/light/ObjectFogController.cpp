#include "worldmap/city/light/ObjectFogController.h"

#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "worldmap/city/light/GlobalObjectFogController.h"

namespace motte {

void ObjectFogController::Update() {
  if (overridedFromGlobalController && GlobalObjectFogController::Exists()) return;
  Apply(*this);
}

void ObjectFogController::Apply(const FogSettings& settings) {
  if (!mpb || !renderer) return;
  mpb->Clear();
  mpb->Merge(renderer->propertyBlock());
  settings.WriteTo(*mpb);
  renderer->SetPropertyBlock(mpb.get());
}

void ObjectFogController::OnCreate() {
  if (!mpb) mpb = New<PropertyBlock>();
  if (!renderer) renderer = GetComponent<MeshRenderer>();
}

void ObjectFogController::OnEnable() {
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
