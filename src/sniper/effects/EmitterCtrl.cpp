/*
 * Looks up the lens flare once, on creation, and passes the scripts' calls on to it; without a
 * flare they do nothing.
 */
#include "sniper/effects/EmitterCtrl.h"

#include "host/effects/LensFlare.h"
#include "host/render/Camera.h"
#include "host/scene/SceneObject.h"

namespace motte {

void EmitterCtrl::OnCreate() { emitter = GetComponent<LensFlare>(); }

void EmitterCtrl::SetCamera(Handle<Camera> camera) {
  if (emitter) emitter->SetCamera(std::move(camera));
}

void EmitterCtrl::Close() {
  if (emitter) emitter->SetEnabled(false);
}

}  // namespace motte
