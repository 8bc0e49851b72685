/*
 * Ties an effect to the camera on its own object: enabling adds `RenderImage` to that camera's
 * image hooks, and disabling takes it off again.
 */
#include "host/effects/ImageEffect.h"

#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {

Ref<Material> ImageEffect::MaterialFor(const Ref<Shader>& shader) {
  return shader && shader->isSupported() ? New<Material>(shader) : nullptr;
}

void ImageEffect::OnEnable() {
  // Remembered so that `OnDisable` unhooks from this very camera.
  _hooked = GetComponent<Camera>();
  if (_hooked) _hooked->AddImageHook({this, &ImageEffect::RenderImage});
}

void ImageEffect::OnDisable() {
  if (_hooked) _hooked->RemoveImageHook({this, &ImageEffect::RenderImage});
  _hooked = {};
}

}  // namespace motte::inline host
