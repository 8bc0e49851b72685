/*
 * Turns a camera's settings and transform into its pixel area, its view-projection matrix and the
 * conversions between world, viewport and screen points. `pixelRect` is the base: it gives the
 * aspect, which gives `HalfViewAt` its width, and the matrix, world conversions and rays build on
 * that. These results are computed on each call, so a changed field or target counts at once.
 * Drawing and the list of enabled cameras are left to the `FramePainter`.
 */
#include "host/render/Camera.h"

#include "host/render/FramePainter.h"
#include "host/render/Screen.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {
namespace {

template <class Predicate>
Handle<Camera> FirstCamera(Predicate matches) {
  for (Camera* camera : FramePainter::instance().CamerasByDepth()) {
    if (matches(*camera)) return camera;
  }
  return {};
}

/// The whole pixel nearest to that share of a side.
float EdgeAt(float share, int side) {
  return static_cast<float>(RoundToInt(Clamp01(share) * static_cast<float>(side)));
}

// A zero divisor gives 0, so a view without width or height yields zeros instead of infinities
// that would spread through the matrix.
float Ratio(float numerator, float denominator) { return denominator != 0 ? numerator / denominator : 0; }

}  // namespace

Handle<Camera> Camera::Main() {
  return FirstCamera([](const Camera& camera) { return camera.sceneObject().tag == "MainCamera"; });
}

std::vector<Handle<Camera>> Camera::All() {
  const auto& cameras = FramePainter::instance().CamerasByDepth();
  return {cameras.begin(), cameras.end()};
}

Handle<Camera> Camera::ForLayer(int layer) {
  return FirstCamera([layer](const Camera& camera) { return camera.Sees(layer); });
}

Rect Camera::pixelRect() const {
  const int width = targetTexture ? targetTexture->width() : Screen::width();
  const int height = targetTexture ? targetTexture->height() : Screen::height();
  const float left = EdgeAt(viewport.x, width), bottom = EdgeAt(viewport.y, height);
  // Both edges are rounded and the size is their difference, so viewports that share an edge meet
  // without gap or overlap: on a side of 100, 0 to 0.333 covers 0 to 33, and 0.333 to 1 covers 33
  // to 100.
  return {left, bottom, std::max(0.0F, EdgeAt(viewport.xMax(), width) - left),
          std::max(0.0F, EdgeAt(viewport.yMax(), height) - bottom)};
}

float Camera::aspect() const {
  const Rect area = pixelRect();
  return Ratio(area.width, area.height);
}

Vector2 Camera::HalfViewAt(float distance) const {
  // At 60 degrees and distance 10 this is 10 * tan(30 degrees), about 5.77; an orthographic view
  // ignores the distance.
  const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * kRadiansPerDegree);
  return {halfHeight * aspect(), halfHeight};
}

Matrix4 Camera::viewProjection() const {
  const Vector2 half = HalfViewAt(1);
  const float range = farClip - nearClip;
  Matrix4 projection;
  projection.m[0] = Ratio(1, half.x);
  projection.m[5] = Ratio(1, half.y);
  if (orthographic) {
    projection.m[10] = Ratio(2, range);
    projection.m[14] = -Ratio(farClip + nearClip, range);
  } else {
    projection.m[10] = Ratio(farClip + nearClip, range);
    // Clip w becomes the distance in front of the camera. After the division by it, the near plane
    // lands on z = -1 and the far plane on 1, as in the orthographic case.
    projection.m[11] = 1;
    projection.m[14] = -Ratio(2 * farClip * nearClip, range);
    projection.m[15] = 0;
  }
  const Quaternion unturn = transform().rotation().inverse();
  return projection * Matrix4::Compose(unturn * -transform().position(), unturn, {1, 1, 1});
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = transform().InverseTransformDirection(world - transform().position());
  // In perspective, a point at distance 0 comes out as (0.5, 0.5, 0), and one behind the camera is
  // mirrored, so callers must look at the sign of z.
  const Vector2 half = HalfViewAt(local.z);
  return {(Ratio(local.x, half.x) + 1) / 2, (Ratio(local.y, half.y) + 1) / 2, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  const Vector2 half = HalfViewAt(point.z);
  return transform().position() +
         transform().TransformDirection({(point.x * 2 - 1) * half.x, (point.y * 2 - 1) * half.y, point.z});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  const Rect area = pixelRect();
  return {Ratio(point.x - area.x, area.width), Ratio(point.y - area.y, area.height), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
  const Rect area = pixelRect();
  return {area.x + point.x * area.width, area.y + point.y * area.height, point.z};
}

Ray Camera::ViewportPointToRay(Vector3 point) const {
  // Without spread the direction is straight ahead, which keeps orthographic rays parallel; only
  // their origins differ.
  const Vector2 spread = orthographic ? Vector2{} : HalfViewAt(1);
  const Vector3 direction = Normalized(Vector3{(point.x * 2 - 1) * spread.x, (point.y * 2 - 1) * spread.y, 1});
  return {ViewportToWorldPoint({point.x, point.y, nearClip}), transform().TransformDirection(direction)};
}

void Camera::AddImageHook(ImageHook hook) {
  _activeHooks.push_back(hook);
  AddPassiveImageHook(std::move(hook));
}

void Camera::AddPassiveImageHook(ImageHook hook) { _imageHooks.push_back(std::move(hook)); }

void Camera::RemoveImageHook(const ImageHook& hook) {
  // Every equal entry goes, so a hook added twice is gone after one call. A passive hook is just
  // not found in the second list.
  std::erase(_imageHooks, hook);
  std::erase(_activeHooks, hook);
}

void Camera::Render() { FramePainter::instance().DrawCameraNow(*this); }

void Camera::OnEnable() { FramePainter::instance().Add(*this); }

void Camera::OnDisable() { FramePainter::instance().Remove(*this); }

void Camera::OnDestroy() {
  _imageHooks.clear();
  _activeHooks.clear();
  _images.clear();
  _depthTexture = nullptr;
  targetTexture = nullptr;
}

}  // namespace motte::inline host
