/*
 * Keeps a shared list of the enabled canvases, fits root canvases to the screen and gathers the
 * graphics they draw. `OnEnable` and `OnDisable` maintain the list, which `roots` filters and
 * sorts. `Place` comes before `Gather` when drawing, so that the graphics are laid out for the
 * present screen. Opacity and blocking travel down the walk from the groups above the canvas to
 * each graphic.
 */
#include "host/canvas/Canvas.h"

#include "host/canvas/CanvasGroup.h"
#include "host/canvas/CanvasPainter.h"
#include "host/canvas/CanvasScaler.h"
#include "host/canvas/EventSystem.h"
#include "host/canvas/Graphic.h"
#include "host/canvas/RectTransform.h"
#include "host/render/Screen.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

/// Far below a pixel, so that a canvas that stands where it should is left alone.
constexpr float kSlack = 1e-4F;

// Rounding could make an exact comparison fail on each call and set the same transform again and
// again.
bool IsNear(Vector3 a, Vector3 b) { return Distance(a, b) <= kSlack; }

/// The enabled canvases, in the order they were enabled.
std::vector<Handle<Canvas>>& Enabled() {
  static std::vector<Handle<Canvas>> enabled;
  return enabled;
}

/// Takes in the settings of the object's enabled groups.
void ApplyGroups(const SceneObject& object, float& alpha, bool& blocks) {
  for (const Handle<CanvasGroup>& group : object.GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    // Two groups at 0.5 give 0.25; a group set to 3 counts as 1.
    alpha *= std::clamp(group->alpha, 0.0F, 1.0F);
    blocks = blocks && group->blocksRaycasts;
  }
}

/// Adds what lies at and below the object, in the order of drawing.
void Visit(const Transform& transform, float alpha, bool blocks, std::vector<Canvas::Shown>& shown) {
  const SceneObject& object = transform.sceneObject();
  if (!object.activeInHierarchy()) return;
  // `alpha` and `blocks` are this call's own copies, so the groups here affect the object and its
  // children but not its siblings.
  ApplyGroups(object, alpha, blocks);
  // An object's graphics come before those of its children, so children are drawn over their
  // parent and later siblings over earlier ones.
  for (const Handle<Graphic>& graphic : object.GetComponents<Graphic>()) {
    if (graphic->isActiveAndEnabled()) shown.push_back({graphic, alpha, blocks && graphic->raycastTarget});
  }
  for (int index = 0; index < transform.childCount(); ++index) Visit(transform.GetChild(index), alpha, blocks, shown);
}

}  // namespace

std::vector<Handle<Canvas>> Canvas::roots() {
  std::vector<Handle<Canvas>>& enabled = Enabled();
  // Clears the shared list itself, not just the result.
  std::erase_if(enabled, [](const Handle<Canvas>& canvas) { return !canvas || !canvas->isActiveAndEnabled(); });
  std::vector<Handle<Canvas>> roots;
  std::ranges::copy_if(enabled, std::back_inserter(roots),
                       [](const Handle<Canvas>& canvas) { return canvas->isRootCanvas(); });
  // The sort has to be stable to keep the enabling order among equals: A, B, C with orders 1, 0, 0
  // give B, C, A.
  std::ranges::stable_sort(roots, {}, [](const Handle<Canvas>& canvas) { return canvas->sortingOrder; });
  return roots;
}

float Canvas::scaleFactor() const {
  const Handle<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  return scaler->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

bool Canvas::isRootCanvas() const {
  for (const Transform* above = transform().parentInWalk(); above; above = above->parentInWalk()) {
    const Handle<Canvas> canvas = above->sceneObject().GetComponent<Canvas>();
    // A disabled canvas above does not count, so this one is then a root itself.
    if (canvas && canvas->enabled()) return false;
  }
  return true;
}

RectTransform& Canvas::rectTransform() {
  if (!_rect) _rect = sceneObject().GetOrAddComponent<RectTransform>();
  return *_rect;
}

void Canvas::Place() {
  RectTransform& rect = rectTransform();
  // Written in both cases, so that a canvas which has come under another one loses the mark.
  rect._isPlacedByCanvas = isRootCanvas();
  if (!rect._isPlacedByCanvas) return;

  const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const float scale = scaleFactor();
  Transform& own = transform();
  const Vector3 parentScale = own.parentInWalk() ? own.parentInWalk()->worldScale() : Vector3{1, 1, 1};
  // Divides the parent's scale out, so that the world scale is `scale`: for 2 under a parent of 4,
  // the local scale is 0.5.
  const Vector3 localScale{scale / parentScale.x, scale / parentScale.y, scale / parentScale.z};
  if (!IsNear(own.localScale(), localScale)) own.SetLocalScale(localScale);
  if (own.rotation() != Quaternion{}) own.SetRotation({});
  const Vector2 pivot = screen * rect.pivot();
  if (!IsNear(own.position(), {pivot.x, pivot.y, 0})) own.SetPosition({pivot.x, pivot.y, 0});

  // Anchors are brought together before the size is set, so that `sizeDelta` alone gives the size.
  if (rect.anchorMin() != rect.anchorMax()) rect.SetAnchorMax(rect.anchorMin());
  // A screen of 1280 by 2272 pixels at scale 2 gives 640 by 1136 units.
  const Vector2 size = screen * (1 / scale);
  if (!IsNear({rect.sizeDelta().x, rect.sizeDelta().y, 0}, {size.x, size.y, 0})) rect.SetSizeDelta(size);
}

const std::vector<Canvas::Shown>& Canvas::Gather() {
  _shown.clear();
  float alpha = 1;
  bool blocks = true;
  // Starts above the canvas; its own groups are left to `Visit`, which would otherwise multiply
  // them in twice.
  for (const Transform* above = transform().parentInWalk(); above; above = above->parentInWalk()) {
    ApplyGroups(above->sceneObject(), alpha, blocks);
  }
  Visit(transform(), alpha, blocks, _shown);
  return _shown;
}

void Canvas::OnCreate() {
  rectTransform();
  // Asking for the two instances is what creates them; the painter's constructor hooks it into the
  // overlay drawing.
  EventSystem::instance();
  CanvasPainter::instance();
}

void Canvas::OnEnable() {
  Enabled().push_back(this);
  Place();
}

void Canvas::OnDisable() { std::erase(Enabled(), Handle<Canvas>(this)); }

}  // namespace motte::inline host
