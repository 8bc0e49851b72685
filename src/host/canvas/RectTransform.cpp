/*
 * Computes a rectangle from its parent's, its anchors, pivot and size, and keeps the transform's
 * local position and `_anchoredPosition` in step both ways. `Absorb` reads a move of the transform
 * back, `Place` writes the position out, and `_placed` holds the last position they agreed on, so
 * that a move can be noticed. Setters go through `Change`, which absorbs, changes and then
 * applies.
 */
#include "host/canvas/RectTransform.h"

#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

RectTransform* RectOf(const Transform& transform) {
  return transform.sceneObject().GetComponent<RectTransform>().get();
}

Vector2 Flat(Vector3 point) { return {point.x, point.y}; }

}  // namespace

template <class F>
void RectTransform::Change(F change) {
  if (!_isLive) return change();
  // Moves below must be read against the old rectangle: after the change `anchorReference` may
  // differ, and they would turn into other offsets.
  AbsorbBelow();
  change();
  Apply();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  Change([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  Change([&] { _anchorMax = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot) {
  Change([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 size) {
  Change([&] { _sizeDelta = size; });
}

Vector2 RectTransform::anchoredPosition() const {
  Absorb();
  return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  // Set even before creation, so that `OnCreate` keeps this position rather than deriving one from
  // the transform.
  _hasAnchoredPosition = true;
  Change([&] { _anchoredPosition = position; });
}

Rect RectTransform::rect() const {
  const Rect parent = parentRect();
  // A parent 400 wide, anchors at 0.25 and 0.75 and a `_sizeDelta` of -20 give 400 * 0.5 - 20 =
  // 180; a pivot of 0.5 then puts x at -90.
  const Vector2 size = parent.size() * (_anchorMax - _anchorMin) + _sizeDelta;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect area = rect();
  const Transform& own = transform();
  return {own.TransformPoint({area.x, area.y, 0}), own.TransformPoint({area.x, area.yMax(), 0}),
          own.TransformPoint({area.xMax(), area.yMax(), 0}), own.TransformPoint({area.xMax(), area.y, 0})};
}

bool RectTransform::Contains(Vector2 screenPoint) const {
  const Matrix4& toWorld = transform().localToWorld();
  // The screen point is a line along z through the rectangle's plane; find where they meet, in its own space.
  const Vector3 origin = toWorld.TransformPoint({}), xAxis = toWorld.TransformPoint({1, 0, 0}) - origin,
                yAxis = toWorld.TransformPoint({0, 1, 0}) - origin;
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Near zero when the rectangle is seen edge-on or scaled flat: there is no single point to solve
  // for, and the divisions below need a usable divisor.
  if (std::abs(determinant) < 1e-12F) return false;
  const Vector2 offset = screenPoint - Flat(origin);
  const Vector2 local{(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
                      (xAxis.x * offset.y - xAxis.y * offset.x) / determinant};
  const Rect area = rect();
  return local.x >= area.x && local.x <= area.xMax() && local.y >= area.y && local.y <= area.yMax();
}

void RectTransform::Apply() {
  if (!_isLive) return;
  Absorb();
  Place();
  for (const Handle<Transform>& child : transform().children()) {
    if (RectTransform* rect = RectOf(*child)) rect->Apply();
  }
}

void RectTransform::OnCreate() {
  _isLive = true;
  if (!_hasAnchoredPosition && !_isPlacedByCanvas) {
    _anchoredPosition = Flat(transform().localPosition()) - anchorReference();
  }
  _placed.reset();
  Place();
}

Rect RectTransform::parentRect() const {
  const Transform* parent = transform().parentInWalk();
  const RectTransform* rect = parent ? RectOf(*parent) : nullptr;
  return rect ? rect->rect() : Rect{};
}

Vector2 RectTransform::anchorReference() const {
  const Rect parent = parentRect();
  const Vector2 corner{parent.x, parent.y};
  // With a parent from x = -200 to 200 and anchors at 0.25 and 0.75, these are -100 and 100, and a
  // pivot of 0.5 gives 0.
  const Vector2 low = corner + parent.size() * _anchorMin, high = corner + parent.size() * _anchorMax;
  return low + (high - low) * _pivot;
}

void RectTransform::Absorb() const {
  if (!_isLive || _isPlacedByCanvas || !_placed) return;
  const Vector3 local = transform().localPosition();
  // Not moved since it was placed, so the offset stands, even if the parent's size has changed
  // meanwhile.
  if (local == *_placed) return;
  _anchoredPosition = Flat(local) - anchorReference();
  _placed = local;
}

void RectTransform::AbsorbBelow() const {
  Absorb();
  for (const Handle<Transform>& child : transform().children()) {
    if (const RectTransform* rect = RectOf(*child)) rect->AbsorbBelow();
  }
}

void RectTransform::Place() {
  if (_isPlacedByCanvas) return;
  Transform& own = transform();
  const Vector2 point = anchorReference() + _anchoredPosition;
  // Anchors work in the plane only, so z stays as the transform has it.
  const Vector3 local{point.x, point.y, own.localPosition().z};
  if (local != own.localPosition()) own.SetLocalPosition(local);
  _placed = local;
}

}  // namespace motte::inline host
