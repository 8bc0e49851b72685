/*
 * Finds what lies under a screen position and gives access to the state of the shared
 * `UIEventRouter`. Enabled cameras register in one list; `Raycast` goes through it and asks each
 * usable camera to `Pick`, which casts a ray and takes either the topmost UI candidate or the
 * first hit. The router calls `Raycast` for each pointer it moves, and the first camera to run in
 * a frame drives the router for all of them.
 */
#include "ui/toolkit/events/UICamera.h"

#include <limits>

#include "host/input/Input.h"
#include "host/physics/Physics.h"
#include "host/render/Camera.h"
#include "ui/toolkit/events/UIEventRouter.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {
namespace {

std::vector<Handle<UICamera>>& EnabledCameras() { return Singleton<std::vector<Handle<UICamera>>>(); }
UIEventRouter& Router() { return UIEventRouter::instance(); }

/// A collider under the pointer, and its place in the drawing order.
struct Candidate {
  const RaycastHit* hit;
  Handle<UIPanel> panel;
  /// Its own widget; without one, the hindmost below it in its panel.
  Handle<UIWidget> widget;

  // Compares by widget, then panel depth, then having a widget at all, then hierarchy, where a
  // child beats its parent. A later rule counts only when the earlier ones do not decide, as when
  // two colliders share one widget.
  bool IsInFrontOf(const Candidate& other) const {
    if (widget && other.widget && widget != other.widget) return widget->IsInFrontOf(*other.widget);
    if (panelDepth() != other.panelDepth()) return panelDepth() > other.panelDepth();
    if (widget != other.widget) return static_cast<bool>(widget);
    return hit->collider->transform().IsChildOf(other.hit->collider->transform());
  }
  // The lowest int puts a collider without a panel behind those in panels, unless both candidates
  // have widgets, which are compared first.
  int panelDepth() const { return panel ? panel->depth() : std::numeric_limits<int>::min(); }
};

/// Nothing for a hit on what is faded out or clipped away.
std::optional<Candidate> CandidateOf(const RaycastHit& hit) {
  const SceneObject& object = hit.collider->sceneObject();
  Candidate candidate{&hit, UIPanel::Find(object), object.GetComponent<UIWidget>()};
  if (candidate.panel && (candidate.panel->finalAlpha() <= 0 || !candidate.panel->IsVisible(hit.point))) return {};
  // An active widget on the object itself settles the matter: when it is not visible the hit is
  // dropped, and the widgets below are not consulted.
  if (candidate.widget && candidate.widget->isActiveAndEnabled()) {
    return candidate.widget->isVisible() ? std::optional(candidate) : std::nullopt;
  }

  candidate.widget = {};
  // A collider without an active widget, such as one around a group, ranks with the hindmost
  // widget below it, so that the group's own contents can win over it. Widgets of other panels do
  // not count, since their depths belong to another order.
  for (const Handle<UIWidget>& below : object.GetComponentsInChildren<UIWidget>()) {
    if (!below->isActiveAndEnabled() || below->panel() != candidate.panel) continue;
    if (!candidate.widget || candidate.widget->IsInFrontOf(*below)) candidate.widget = below;
  }
  return candidate;
}

const RaycastHit* Topmost(const std::vector<RaycastHit>& hits) {
  std::optional<Candidate> best;
  for (const RaycastHit& hit : hits) {
    const std::optional<Candidate> candidate = CandidateOf(hit);
    if (candidate && (!best || candidate->IsInFrontOf(*best))) best = candidate;
  }
  return best ? best->hit : nullptr;
}

/// The hits on the layers of the mask. As a widget does, a collider without a layer of its own goes by its panel's.
std::vector<RaycastHit> PickInPanels(const Ray& ray, float distance, int mask) {
  constexpr int kLayerZero = 1;
  // Layer 0 is always picked as well, because whether such a collider belongs depends on its
  // panel, which is only known after the hit.
  std::vector<RaycastHit> hits = Physics::Pick(ray, distance, mask | kLayerZero);
  if (mask & kLayerZero) return hits;
  // With a mask of 32, a layer 0 collider stays if its panel is on layer 5, as 32 >> 5 & 1 is 1,
  // and goes if the panel is on layer 4 or absent.
  std::erase_if(hits, [mask](const RaycastHit& hit) {
    const SceneObject& object = hit.collider->sceneObject();
    if (object.layer() != 0) return false;
    const Handle<UIPanel> panel = UIPanel::Find(object);
    return !panel || !(mask >> panel->sceneObject().layer() & 1);
  });
  return hits;
}

}  // namespace

Handle<Camera> UICamera::cachedCamera() const { return GetComponent<Camera>(); }

void UICamera::OnEnable() { EnabledCameras().emplace_back(this); }
void UICamera::OnDisable() { std::erase(EnabledCameras(), Handle<UICamera>(this)); }

void UICamera::OnFrame() {
  // The thresholds are those of the first camera of the UI type, if there is one.
  const auto isWorld = [](const Handle<UICamera>& each) { return each->eventType != EventType::UI; };
  // False sorts before true, so a UI camera wins over world cameras, and the earliest enabled one
  // wins among equals. The list cannot be empty here as long as this runs only on enabled cameras.
  Router().Update(*std::ranges::min(EnabledCameras(), {}, isWorld));
}

std::optional<UICamera::Hit> UICamera::Pick(Vector2 screenPosition) {
  const Camera& camera = *cachedCamera();
  if (!camera.pixelRect().Contains(screenPosition)) return std::nullopt;
  const std::vector<RaycastHit> hits =
      PickInPanels(camera.ScreenPointToRay({screenPosition.x, screenPosition.y}), camera.farClip - camera.nearClip,
                   camera.layerMask & eventReceiverMask);
  const RaycastHit* hit = eventType == EventType::UI ? Topmost(hits) : hits.empty() ? nullptr : &hits.front();
  if (!hit) return std::nullopt;
  return Hit{hit->collider->sceneObject(), this, hit->point};
}

std::optional<UICamera::Hit> UICamera::Raycast(Vector2 screenPosition) {
  std::optional<Hit> best;
  for (const Handle<UICamera>& each : EnabledCameras()) {
    const Handle<Camera> camera = each->cachedCamera();
    // A camera that draws into a texture is skipped, since its picture does not lie at these
    // screen positions.
    if (!camera || !camera->enabled() || camera->targetTexture) continue;
    // Skips only cameras of lower depth than the best hit. At equal depth a later camera is still
    // asked, and its hit replaces the earlier one.
    if (best && camera->depth < best->camera->cachedCamera()->depth) continue;
    if (std::optional<Hit> hit = each->Pick(screenPosition)) best = hit;
  }
  return best;
}

bool UICamera::isOverUI() {
  // While an event is delivered its own pointer counts; otherwise the general pointer position
  // does, provided there is a mouse or a touch.
  const UITouch* touch = Router().current();
  if (!touch && !Input::hasMouse() && Input::touches().empty()) return false;
  const std::optional<Hit> hit = Raycast(touch ? touch->pos : Input::pointerPosition());
  return hit && hit->camera->eventType == EventType::UI;
}

Vector3 UICamera::lastWorldPosition() { return Router().lastWorldPosition(); }
Handle<SceneObject> UICamera::hoveredObject() { return Router().hovered(); }
Handle<SceneObject> UICamera::selectedObject() { return Router().selected(); }
void UICamera::SetSelectedObject(Handle<SceneObject> object) { Router().Select(object); }

std::optional<UITouch> UICamera::currentTouch() {
  const UITouch* touch = Router().current();
  return touch ? std::optional(*touch) : std::nullopt;
}

std::optional<Vector3> UICamera::CurrentTouchOn(const Transform& plane) {
  const UIEventRouter::Pointer* pointer = Router().current();
  const Handle<Camera> camera = pointer && pointer->camera ? pointer->camera->cachedCamera() : nullptr;
  if (!camera) return std::nullopt;
  const Ray ray = camera->ScreenPointToRay({pointer->pos.x, pointer->pos.y});
  const Vector3 normal = plane.forward();
  const float approach = Dot(ray.direction, normal);
  // A ray nearly parallel to the plane has no usable crossing and would divide by almost zero.
  // Written as a negation, the test also rejects NaN.
  if (!(std::abs(approach) > 1e-6F)) return std::nullopt;
  // From z = -10 along +z to a plane at z = 0 with normal +z, this is 10 / 1, a point 10 units
  // along the ray.
  return ray.PointAt(Dot(plane.position() - ray.origin, normal) / approach);
}

void UICamera::CancelClick() {
  if (UIEventRouter::Pointer* pointer = Router().current()) pointer->canClick = false;
}

}  // namespace motte
