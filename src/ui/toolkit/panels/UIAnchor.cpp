/*
 * Keeps the object at a chosen side of a container or of a camera's view. `Apply` runs on the
 * first frame and on each frame while enabled; it gets a world position from `PositionFor`, which
 * picks a point with `PointIn` in an area of container units or screen pixels. With `runOnlyOnce`
 * the component turns itself off after a successful placement, and `_resting` marks that state so
 * that a screen resize can wake it.
 */
#include "ui/toolkit/panels/UIAnchor.h"

#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "platform/PlatformManager.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/panels/UIRoot.h"
#include "ui/toolkit/widgets/UIMaths.h"
#include "ui/toolkit/widgets/UITree.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {
namespace {

constexpr float kIphoneXLift = 26;

/// From 0 to 1 across an area.
Vector2 SpotOf(UIAnchor::Side side) {
  // Indexed by `Side`, so the order must follow that enum. A value outside the table gives the
  // last entry, the centre.
  constexpr std::array<Vector2, 9> kSpots{
      {{0, 0}, {0, 0.5F}, {0, 1}, {0.5F, 1}, {1, 1}, {1, 0.5F}, {1, 0}, {0.5F, 0}, {0.5F, 0.5F}}};
  const auto index = static_cast<size_t>(side);
  return index < kSpots.size() ? kSpots[index] : kSpots.back();
}

}  // namespace

// Applies no top inset. A zero vector is also the answer when no camera is found.
Vector3 UIAnchor::GetOffByPixOff(Vector2 offset) { return PositionFor(offset, 0).value_or(Vector3{}); }

void UIAnchor::OnCreate() {
  if (!anchorIphoneX || !PlatformManager::instance().GetIsIphoneX()) return;
  pixelOffset.y += kIphoneXLift;
  _initPixelOffsetY = pixelOffset.y;
}

void UIAnchor::OnEnable() {
  // After a rest the subscription is still in place, so it is added only when the component was
  // off for another reason.
  if (!std::exchange(_resting, false)) Screen::resized().Add({this, &UIAnchor::OnScreenResized});
}

void UIAnchor::OnDisable() {
  if (!_resting) Screen::resized().Remove({this, &UIAnchor::OnScreenResized});
}

void UIAnchor::OnScreenResized() {
  if (_resting && runOnlyOnce) SetEnabled(true);
}

void UIAnchor::OnFirstFrame() { Apply(); }

void UIAnchor::OnFrame() { Apply(); }

void UIAnchor::Apply() {
  const std::optional<Vector3> position =
      PositionFor(pixelOffset, static_cast<float>(PlatformManager::windowsTopAnchorSize));
  // Without a camera the component stays enabled and tries again in the next frame, even with
  // `runOnlyOnce`.
  if (!position) return;
  // Rounding errors must not have it move in every frame.
  constexpr float kNegligible = 0.01F;
  const Handle<Transform> space = transform().parent();
  const Vector3 local = space ? space->InverseTransformPoint(*position) : *position;
  if (!space || Distance(local, transform().localPosition()) > kNegligible) transform().SetLocalPosition(local);

  if (!runOnlyOnce) return;
  // Must be set before the component is disabled: `OnDisable` reads it, and would otherwise drop
  // the resize subscription that ends the rest.
  _resting = true;
  SetEnabled(false);
}

std::optional<Vector3> UIAnchor::PositionFor(Vector2 offset, float inset) {
  if (const auto root = sceneObject().GetComponentInParent<UIRoot>()) root->UpdateScale();
  const Vector3 current = transform().position();

  if (container) {
    const Vector2 point = PointIn(ContainerArea(inset), offset);
    const Vector3 world = container->transform().TransformPoint({point.x, point.y, 0});
    return Vector3{world.x, world.y, current.z};
  }

  // Its own layer may be unset: it has no widget that would have inherited one.
  const Handle<UIPanel> panel = UIPanel::Find(sceneObject());
  Handle<Camera> camera = uiCamera;
  if (!camera) camera = panel ? panel->anchorCamera() : UITree::FindCameraForLayer(sceneObject().layer());
  if (!camera) return std::nullopt;
  Rect area = camera->pixelRect();
  // Only the three top sides give way to the inset: in an area 720 high with an inset of 40 the
  // top lies at 680, while the centre stays at 360.
  if (SpotOf(side).y == 1) area.height -= inset;
  const Vector2 point = PointIn(area, offset);
  // Reusing the object's current screen depth moves it across the view without changing its
  // distance along it.
  return camera->ScreenToWorldPoint({point.x, point.y, camera->WorldToScreenPoint(current).z});
}

Rect UIAnchor::ContainerArea(float inset) const {
  if (const auto widget = container->GetComponent<UIWidget>()) {
    // The container may be anchored itself, so its rect is brought up to date before it is read.
    widget->UpdateAnchors();
    return widget->localRect();
  }
  if (const auto panel = container->GetComponent<UIPanel>()) {
    panel->UpdateAnchors();
    Rect area = panel->localRect();
    if (panel->clipping == UIPanel::Clipping::None) {
      // The inset is in screen pixels and the area in panel units: 40 of 1280 pixels take 20 from
      // a height of 640. This applies to every side, so the centre drops by 10.
      area.height -= inset * area.height / static_cast<float>(Screen::height());
    }
    return area;
  }
  const Bounds bounds = UIMaths::WidgetBounds(container->transform(), container->transform());
  return {bounds.min().x, bounds.min().y, bounds.size.x, bounds.size.y};
}

Vector2 UIAnchor::PointIn(Rect area, Vector2 offset) const {
  // `relativeOffset` is a share of the area and `offset` a fixed distance: from x 0 with a width
  // of 1000, the centre with 0.1 and 20 gives 1000 * 0.6 + 20 = 620.
  return Vector2{area.x, area.y} + area.size() * (SpotOf(side) + relativeOffset) + offset;
}

}  // namespace motte
