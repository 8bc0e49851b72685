/*
 * Draws a light's flare over the images of a chosen camera. A passive hook brings each image to
 * `RenderImage`, which copies it, asks `SeenAt` whether the light shows, and then draws one quad
 * per element over the copy. `_camera` is the choice, while `_hooked` is the camera that holds the
 * hook now.
 */
#include "host/effects/LensFlare.h"

#include "host/effects/ImageEffect.h"
#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/render/Camera.h"
#include "host/render/Drawing.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {

void LensFlare::SetCamera(Handle<Camera> camera) {
  // Unhooks first, while `_hooked` still names the old camera; a disabled flare only notes the
  // choice, and `OnEnable` hooks it later.
  Unhook();
  _camera = camera;
  if (isActiveAndEnabled()) Hook();
}

void LensFlare::OnCreate() { _material = ImageEffect::MaterialFor(Shader::Find("Hidden/LensFlare")); }

void LensFlare::OnEnable() { Hook(); }

void LensFlare::OnDisable() {
  Unhook();
  // No image comes after unhooking to refresh this.
  _visible = false;
}

void LensFlare::Hook() {
  _hooked = _camera;
  // A flare asks for no frame of its own: it shows in those that are drawn anyway.
  if (_hooked) _hooked->AddPassiveImageHook({this, &LensFlare::RenderImage});
}

void LensFlare::Unhook() {
  if (_hooked) _hooked->RemoveImageHook({this, &LensFlare::RenderImage});
  _hooked = {};
}

std::optional<Vector3> LensFlare::SeenAt(const Camera& camera) const {
  const Vector3 light = transform().position();
  const Vector3 viewport = camera.WorldToViewportPoint(light);
  if (viewport.z <= 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return {};
  const Vector3 eye = camera.transform().position();
  const Vector3 toLight = light - eye;
  const float distance = Length(toLight);
  // Dividing by a zero distance would give the ray no direction.
  if (distance <= 0) return {};
  // The light's own colliders do not hide it; anything else before it does.
  for (const RaycastHit& hit : Physics::RaycastAll({eye, toLight / distance}, distance, occlusionMask)) {
    if (hit.collider && &hit.collider->sceneObject() != &sceneObject()) return {};
  }
  return viewport;
}

void LensFlare::RenderImage(RenderTexture& source, RenderTexture& destination) {
  Drawing::CopyImage(source, destination);
  const Handle<Camera> camera = _hooked;
  const std::optional<Vector3> seen = camera && _material ? SeenAt(*camera) : std::nullopt;
  _visible = seen.has_value();
  if (!seen) return;
  static const ShaderProperty kRect("_Rect"), kColor("_Color");
  // From -1 to 1 across the image, as the shader places its quads.
  const Vector2 light{seen->x * 2 - 1, seen->y * 2 - 1};
  // Keeps quads square in pixels: at 1600 by 900, size 0.2 gives 0.1125 across and 0.2 up, 180
  // pixels each way.
  const float aspect = static_cast<float>(destination.height()) / static_cast<float>(std::max(destination.width(), 1));
  for (const Element& element : elements) {
    // For a light at (0.5, 0.5), position 0 stays there, 1 gives (0, 0) and 1.4 gives (-0.2,
    // -0.2), past the centre.
    const Vector2 centre = light * (1 - element.position);
    const float half = element.size;
    _material->SetVector(kRect, {centre.x, centre.y, half * aspect, half});
    _material->SetColor(kColor, {element.color.r * color.r * brightness, element.color.g * color.g * brightness,
                                 element.color.b * color.b * brightness, element.color.a * color.a});
    Drawing::CopyImage(element.texture ? *element.texture : *Texture::White(), destination, _material.get());
  }
}

}  // namespace motte::inline host
