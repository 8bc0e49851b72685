/*
 * Hooks into the camera beside it while enabled, and remembers the image that passes through.
 */
#include "ui/backdrop/CameraSprite.h"

#include "host/render/Camera.h"
#include "host/render/Drawing.h"
#include "host/scene/SceneObject.h"

namespace motte {

Ref<RenderTexture> CameraSprite::source() const {
  // While disabled there is no hook, so catching up could not renew the image; the last one is
  // given.
  if (isActiveAndEnabled()) Drawing::CatchUp();
  return _source;
}

void CameraSprite::OnEnable() {
  if (const auto camera = GetComponent<Camera>()) camera->AddPassiveImageHook({this, &CameraSprite::KeepImage});
}

void CameraSprite::OnDisable() {
  if (const auto camera = GetComponent<Camera>()) camera->RemoveImageHook({this, &CameraSprite::KeepImage});
}

void CameraSprite::KeepImage(RenderTexture& image, RenderTexture& destination) {
  _source = &image;
  // Passes the image on unchanged.
  Drawing::CopyImage(image, destination);
}

}  // namespace motte
