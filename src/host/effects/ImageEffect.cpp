#include "host/effects/ImageEffect.h"

#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {

Ref<Material> ImageEffect::MaterialFor(const Ref<Shader>& shader) {
  if (!shader || !shader->isSupported()) return {};
  auto material = New<Material>(shader);
  material->name = shader->name;
  return material;
}

void ImageEffect::OnEnable() {
  _hooked = GetComponent<Camera>();
  if (_hooked) _hooked->AddImageHook({this, &ImageEffect::RenderImage});
}

void ImageEffect::OnDisable() {
  if (_hooked) _hooked->RemoveImageHook({this, &ImageEffect::RenderImage});
  _hooked = {};
}

}  // namespace motte::inline host
