/*
 * Updates the running UI rects once a frame and places those whose sides are tied to other
 * objects. Each refreshes its anchors, after those of the rects it follows, and then runs
 * `OnUpdate`. `PlaceOf` turns a tied side into a coordinate in the parent's space, and `OnAnchor`
 * receives the four sides to act on. Parent, root, camera and final alpha are cached; `Relink` has
 * them looked up again on their next use.
 */
#include "ui/toolkit/panels/UIRect.h"

#include "host/core/Log.h"
#include "host/render/Camera.h"
#include "host/scene/Clock.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/panels/UIRoot.h"
#include "ui/toolkit/widgets/UITree.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {
namespace {

/// A longer chain of anchors takes more than one frame to settle, and so cannot overflow the stack.
constexpr int kMaxAnchorChain = 200;

/// Of a widget and a panel on one object, the widget is the inner one.
Handle<UIRect> InnermostRectOn(const SceneObject& object) {
  if (const auto widget = object.GetComponent<UIWidget>()) return widget;
  return object.GetComponent<UIRect>();
}

/// The start and the length of a span whose ends may be tied.
std::pair<float, float> TiedSpan(std::optional<float> low, std::optional<float> high, float start, float length) {
  // For a start of 10 and a length of 50: ends at 20 and 100 give 20 and 80, the high end alone at
  // 100 gives 50 and 50, and the low end alone at 20 gives 20 and 50. Ends that cross give a
  // length of zero.
  if (low && high) return {*low, std::max(*high - *low, 0.0F)};
  if (high) return {*high - length, length};
  return {low.value_or(start), length};
}

}  // namespace

void UIRect::StaticUpdate() {
  // Closes the gaps left by disabled rects. The stored indices move along, as `OnDisable` relies
  // on them.
  size_t kept = 0;
  for (UIRect* rect : _monos) {
    if (!rect) continue;
    rect->_monoIndex = kept;
    _monos[kept++] = rect;
  }
  _monos.resize(kept);

  // The list may grow on the way.
  for (size_t i = 0; i < _monos.size(); ++i) {
    if (i + kPrefetchAhead < _monos.size() && _monos[i + kPrefetchAhead]) {
      Prefetch(_monos[i + kPrefetchAhead], kPrefetchBytes);
    }
    // By now the rect asked for above should have arrived, so its object can be read from it and
    // fetched in turn.
    if (const size_t soon = i + kPrefetchAhead / 2; soon < _monos.size() && _monos[soon] && _monos[soon]->_ownObject) {
      Prefetch(_monos[soon]->_ownObject, sizeof(SceneObject));
    }
    if (UIRect* rect = _monos[i]) LogFailureOf([rect] { rect->CustomUpdate(); });
  }
}

void UIRect::CustomUpdate() {
  // Without a camera the anchors are resolved afresh, and clearing the frame lets the update below
  // run even on a repeated call.
  if (!anchorCamera()) {
    ResetAnchors();
    UpdateAnchors();
    _updateFrame = kNever;
  }
  const int64_t frame = Clock::frameCount();
  if (std::exchange(_updateFrame, frame) == frame) return;
  RefreshAnchors();
  OnUpdate();
}

Corners UIRect::localCorners() const {
  // Bottom left, top left, top right, bottom right.
  const Rect r = localRect();
  return {{{r.x, r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.y, 0}}};
}

Corners UIRect::worldCorners() const {
  Corners corners = localCorners();
  for (Vector3& corner : corners) corner = transform().TransformPoint(corner);
  return corners;
}

float UIRect::finalAlpha() const {
  // A rect that is not running misses changes to the tree, so its cached value is not used. The
  // product runs up the chain: 0.5 under 0.8 gives 0.4.
  if (_finalAlphaVersion != _alphaVersion || !isActiveAndEnabled()) {
    const Handle<UIRect> above = parent();
    _finalAlpha = above ? above->finalAlpha() * alpha() : alpha();
    _finalAlphaVersion = _alphaVersion;
  }
  return _finalAlpha;
}

Handle<UIRect> UIRect::parent() const {
  // Only a running rect hears of changes to the tree.
  const bool isStale = !_isLinked || !isActiveAndEnabled() || (_parent.isSet() && !_parent);
  // A parent that was set and has since been destroyed counts as stale. Having none does not,
  // which spares topmost rects a search on each call.
  if (isStale) Link();
  return _parent;
}

Handle<UIRoot> UIRect::root() const {
  if (!_root || !isActiveAndEnabled()) _root = sceneObject().GetComponentInParent<UIRoot>();
  return _root;
}

Handle<Camera> UIRect::anchorCamera() const {
  const int layer = ownObject().layer();
  // Searched for again once the camera is gone or no longer draws this layer.
  if (!_camera || !_camera->Sees(layer)) _camera = UITree::FindCameraForLayer(layer);
  return _camera;
}

void UIRect::Link() const {
  _isLinked = true;
  // A panel on the same object is the parent of the other rects there. A panel would find itself
  // here, hence the next line.
  _parent = GetComponent<UIPanel>();
  if (dynamic_cast<const UIPanel*>(this)) _parent = {};
  for (Handle<Transform> above = transform().parent(); above && !_parent; above = above->parent()) {
    _parent = InnermostRectOn(above->sceneObject());
  }
}

void UIRect::Relink() {
  _isLinked = false;
  _root = {};
  _camera = {};
  InvalidateAlphas();
  // Comes last because overrides may ask for the parent or the root, which must not come from the
  // old tree.
  OnRelink();
}

void UIRect::InheritLayer(const Component& from) {
  if (sceneObject().layer() == 0) sceneObject().SetLayer(from.sceneObject().layer());
}

Ref<AnchorPoint> UIRect::anchor(Side side) {
  if (!_anchors[side]) _anchors[side] = New<AnchorPoint>();
  return _anchors[side];
}

void UIRect::SetAnchorPoint(Side side, Ref<AnchorPoint> point) {
  _anchors[side] = std::move(point);
  _anchorsDue = true;
}

bool UIRect::isAnchored() const {
  // An anchor point without a target ties nothing.
  return std::ranges::any_of(_anchors, [](const Ref<AnchorPoint>& point) { return point && point->target; });
}

void UIRect::SetAnchor(Handle<SceneObject> target, int left, int bottom, int right, int top) {
  // Indexed by side, so this order must match the values of `Side`.
  const std::array offsets{left, bottom, right, top};
  for (const Side side : {kLeft, kBottom, kRight, kTop}) {
    AnchorPoint& point = *anchor(side);
    point.target = target ? &target->transform() : nullptr;
    // With no share set, `PlaceOf` takes 0 for left and bottom and 1 for right and top, which ties
    // each side to the same side of the target.
    point.relative.reset();
    point.absolute = offsets[side];
  }
  ResetAnchors();
  UpdateAnchors();
}

void UIRect::ResetAnchors() {
  for (const Ref<AnchorPoint>& point : _anchors) {
    // Has `PlaceOf` look up the target's rect again, even if the target is the same.
    if (point) point->_resolvedTarget = {};
  }
  _anchorsDue = true;
}

void UIRect::RefreshAnchors(int followers) {
  if (!_anchorsDue && updateAnchors != AnchorUpdate::OnUpdate) return;
  if (!isAnchored()) {
    _anchorsDue = false;
  } else if (_anchorFrame != Clock::frameCount()) {
    // Marked before the anchors are applied, so that rects anchored in a circle end here instead
    // of calling each other on. A request later in the same frame stays due for another one.
    _anchorFrame = Clock::frameCount();
    _anchorsDue = false;
    ApplyAnchors(followers);
  }
}

void UIRect::ApplyAnchors(int followers) {
  if (!isAnchored()) return;
  const auto place = [&](Side side) { return PlaceOf(side, followers); };
  OnAnchor({place(kLeft), place(kBottom), place(kRight), place(kTop)});
}

std::optional<float> UIRect::PlaceOf(Side side, int followers) {
  AnchorPoint* point = _anchors[side].get();
  // Nothing means that the side is free and `AnchoredRect` works it out from the present size or
  // place.
  if (!point || !point->target) return std::nullopt;
  const Transform& target = *point->target;
  if (std::exchange(point->_resolvedTarget, point->target) != point->target) {
    point->_rect = InnermostRectOn(target.sceneObject());
  }

  const bool horizontal = side == kLeft || side == kRight;
  Vector3 place;
  if (UIRect* rect = point->_rect.get()) {
    // The target settles first, so that a chain of anchors falls into place within one frame.
    if (followers < kMaxAnchorChain) rect->RefreshAnchors(followers + 1);
    const Rect area = rect->localRect();
    const float across = point->relative.value_or(side == kRight || side == kTop ? 1 : 0);
    // Across the other axis the middle is taken. A share of 1 on an area from -50 with a width of
    // 100 gives x = 50. A target without a rect is represented by its origin.
    place = {area.x + area.width * (horizontal ? across : 0.5F), area.y + area.height * (horizontal ? 0.5F : across)};
  }

  const Handle<Transform> space = transform().parent();
  // The parent's own rect is already in the space wanted. Without a parent, world space is that
  // space.
  if (space != point->target) {
    place = target.TransformPoint(place);
    if (space) {
      const Matrix4 toSpace = space->worldToLocal();
      // Under a scale of zero no place can be told.
      if (toSpace.m[15] == 0) return std::nullopt;
      place = toSpace.TransformPoint(place);
    }
  }
  // The way through world space leaves an error that would have the rect move in every frame.
  constexpr float kStepsPerUnit = 16;
  // Rounds to sixteenths: 100.03 is 1600.48 steps, which become 1600 and so 100. The whole-number
  // offset is added afterwards.
  return std::round((horizontal ? place.x : place.y) * kStepsPerUnit) / kStepsPerUnit +
         static_cast<float>(point->absolute);
}

Rect UIRect::AnchoredRect(const SidePlaces& places) const {
  const Rect now = localRect();
  const Vector3 origin = transform().localPosition();
  // The present rect is moved by the local position, because the places are in the parent's space.
  const auto [x, width] = TiedSpan(places[kLeft], places[kRight], origin.x + now.x, now.width);
  const auto [y, height] = TiedSpan(places[kBottom], places[kTop], origin.y + now.y, now.height);
  return {x, y, width, height};
}

void UIRect::OnCreate() {
  static uint64_t created = 0;
  // Grows with each rect created, so it tells the older of two; `UIPanel::IsBehind` settles equal
  // depths by it.
  _serial = ++created;
  // It may have come between rects that are already running.
  for (const Handle<UIRect>& below : sceneObject().GetComponentsInChildren<UIRect>()) {
    if (below->isActiveAndEnabled()) below->Relink();
  }
}

void UIRect::OnEnable() {
  _monoIndex = _monos.size();
  _monos.push_back(this);
  // A rect enabled again within a frame can so update and anchor once more in it.
  _updateFrame = _anchorFrame = kNever;
  if (updateAnchors == AnchorUpdate::OnEnable) _anchorsDue = true;
  Relink();
}

void UIRect::OnDisable() {
  // Leaves a null rather than erasing, which would shift the rects that `StaticUpdate` may be
  // walking through.
  if (_monoIndex < _monos.size() && _monos[_monoIndex] == this) _monos[_monoIndex] = nullptr;
}

void UIRect::OnParentChanged() {
  // A rect that is not running needs nothing here, as `OnEnable` relinks it.
  if (isActiveAndEnabled()) Relink();
}

}  // namespace motte
