/*
 * Keeps a widget's size, panel membership and stored quads up to date. Setters store values and
 * raise flags such as `_needsFill` and `_wasResized`, which the passes later act on. `OnUpdate`
 * joins a panel if there is none yet, settles the size and reports a resize. `UpdateGeometry`
 * refills stale quads, refreshes the matrix to the panel and tells the panel whether to regroup.
 * The draw call takes over the results, either as a repaint or as a mere move.
 */
#include "ui/toolkit/widgets/UIWidget.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/physics/BoxCollider.h"
#include "ui/toolkit/panels/UIDrawCall.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/panels/UIRoot.h"

namespace motte {
namespace {

/// A widget that is fainter than this is not drawn.
constexpr float kMinAlpha = 0.001F;

Matrix4 LocalMatrix(const Transform& transform) {
  return Matrix4::Compose(transform.localPosition(), transform.localRotation(), transform.localScale());
}

/// From local poses only, so that the result stays exactly the same while the ancestor moves.
Matrix4 MatrixToAncestor(const Transform& from, const Transform& ancestor) {
  if (&from == &ancestor) return {};
  Matrix4 matrix = LocalMatrix(from);
  // Each parent's matrix goes on the left, so that it applies after those below it. The ancestor's
  // own pose is left out, which makes the result relative to it.
  for (const Transform* above = from.parentInWalk(); above && above != &ancestor; above = above->parentInWalk()) {
    matrix = LocalMatrix(*above) * matrix;
  }
  return matrix;
}

}  // namespace

Vector2 UIWidget::OffsetOf(Pivot pivot) {
  const int index = static_cast<int>(pivot);
  if (index < 0 || pivot > Pivot::BottomRight) throw Error(fmt::format("{} is no pivot", index));
  // The pivots are numbered row by row from the top left: `Right` is 5, so row 1 and column 2,
  // which gives (1, 0.5).
  const auto [row, column] = std::pair(index / 3, index % 3);
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

void UIWidget::SetDimensions(int width, int height) {
  width = std::clamp(width, 0, kMaxSize);
  height = std::clamp(height, 0, kMaxSize);
  if (width == _width && height == _height) return;
  _width = width;
  _height = height;
  // Both flags are raised before `OnResize`, so an override already finds the widget marked.
  _wasResized = _needsFill = true;
  OnResize();
}

Rect UIWidget::localRect() const {
  const Vector2 size = localSize();
  const Vector2 corner = -(size * pivotOffset());
  return {corner.x, corner.y, size.x, size.y};
}

void UIWidget::SetPivot(Pivot pivot) {
  if (OffsetOf(pivot) == pivotOffset()) return;
  _pivot = pivot;
  _wasResized = _needsFill = true;
}

void UIWidget::SetColor(Color color) {
  // Alpha reaches beyond this widget's own quads, so a change to it also invalidates the alphas
  // that were worked out before.
  if (color.a != _color.a) InvalidateAlphas();
  Change(_color, color);
}

void UIWidget::SetDepth(int depth) {
  if (std::exchange(_depth, depth) != depth && _panel) _panel->_needsSort = true;
}

bool UIWidget::IsBehindInPanel(const UIWidget& other) const {
  // The serial number breaks ties between equal depths, so the order is the same in every sort.
  return std::pair(_depth, serial()) < std::pair(other._depth, other.serial());
}

bool UIWidget::IsInFrontOf(const UIWidget& other) const {
  if (_panel && other._panel && _panel != other._panel) return other._panel->IsBehind(*_panel);
  return other.IsBehindInPanel(*this);
}

void UIWidget::SetDrawRegion(Vector4 region) {
  if (std::exchange(_drawRegion, region) != region) _wasResized = _needsFill = true;
}

Rect UIWidget::drawingRect() const {
  const Rect r = localRect();
  return {r.x + r.width * _drawRegion.x, r.y + r.height * _drawRegion.y, r.width * (_drawRegion.z - _drawRegion.x),
          r.height * (_drawRegion.w - _drawRegion.y)};
}

Vector4 UIWidget::drawingDimensions() const {
  const Rect r = drawingRect();
  return {r.x, r.y, r.xMax(), r.yMax()};
}

bool UIWidget::isVisible() const { return _panel && _panel->isActiveAndEnabled() && finalAlpha() >= kMinAlpha; }

void UIWidget::ResizeCollider() {
  const Handle<BoxCollider> box = GetComponent<BoxCollider>();
  if (!box) return;
  const Rect area = drawingRect();
  box->SetCenter({area.center().x, area.center().y, 0});
  box->SetSize({area.width, area.height, 0});
}

void UIWidget::Unsettle() {
  _isSettled = false;
  _needsFill = true;
}

const UIWidget& UIWidget::Settled() const {
  if (_isSettled) return *this;
  // `width` and `height` come back here, so without raising the flag first an `OnSettle` that
  // reads them would recurse without end. It is raised again afterwards because a size set
  // meanwhile may have led to `Unsettle`.
  auto& self = const_cast<UIWidget&>(*this);
  // Settling both reads and sets the size.
  self._isSettled = true;
  self.OnSettle();
  self._isSettled = true;
  return *this;
}

void UIWidget::OnAnchor(const SidePlaces& places) {
  const Rect wanted = AnchoredRect(places);
  const auto [ownWidth, ownHeight] = followsContent();
  // A side that follows the content keeps its current size, so the anchors cannot fight with the
  // content over it.
  SetDimensions(ownWidth ? _width : RoundToInt(wanted.width), ownHeight ? _height : RoundToInt(wanted.height));

  // The new width may have changed its height.
  const Rect area = AnchoredRect(places);
  const Vector2 origin = Vector2{area.x, area.y} + area.size() * pivotOffset();
  Vector3 position = transform().localPosition();
  // An axis without an anchored side keeps its position, so the object can still be moved freely
  // along it.
  if (places[kLeft] || places[kRight]) position.x = origin.x;
  if (places[kBottom] || places[kTop]) position.y = origin.y;
  if (position != transform().localPosition()) transform().SetLocalPosition(position);
}

void UIWidget::OnUpdate() {
  if (!_panel) JoinPanel();
  // Settling comes first because it may itself change the size and raise `_wasResized`.
  if (!Settled()._wasResized) return;
  // Cleared before `onChange`, so that a handler that resizes the widget again gets another round.
  _wasResized = false;
  if (autoResizeBoxCollider) ResizeCollider();
  onChange();
}

void UIWidget::OnDisable() {
  LeavePanel();
  UIRect::OnDisable();
}

void UIWidget::OnRelink() { JoinPanel(); }

void UIWidget::JoinPanel() {
  // Only `OnDisable` takes it out again.
  if (!isActiveAndEnabled()) return;
  Handle<UIPanel> nearest = UIPanel::Find(sceneObject());
  if (!nearest && root()) nearest = root()->sceneObject().AddComponent<UIPanel>();
  // Forgets the last pose, since the widget may now hang below other ancestors.
  _poseVersion = 0;
  // Also when the panel is the same: it may have got its layer only now.
  if (nearest) InheritLayer(*nearest);
  if (nearest == _panel) return;
  LeavePanel();
  if (!nearest) return;
  _panel = nearest;
  _panel->AddWidget(*this);
  _wasRepainted = true;
}

void UIWidget::LeavePanel() {
  // The panel has to let go of the widget while `_panel` still leads to it.
  if (_panel) _panel->RemoveWidget(*this);
  _panel = {};
  _drawCall = {};
  _isDrawn = false;
}

bool UIWidget::UpdateGeometry(const Transform& panel) {
  const float opacity = finalAlpha();
  // The negated test also catches an alpha that is not a number. Returning the old `_isDrawn` asks
  // for regrouping just once, in the pass where the widget disappears.
  if (!(opacity >= kMinAlpha)) return std::exchange(_isDrawn, false);
  if (std::exchange(_drawnAlpha, opacity) != opacity) _wasRepainted = true;

  bool paintChanged = false;
  if (_needsFill || IsFillStale()) {
    // Settling can resize the widget and set `_needsFill`, so it comes before the flag is cleared.
    // Otherwise the next pass would fill again for nothing.
    Settled();
    _needsFill = false;
    _geometry.clear();
    UIPaint paint = OnFill(_geometry);
    paintChanged = paint != _paint;
    _paint = std::move(paint);
    _wasRepainted = true;
    // Makes `UpdatePose` work out the matrix even if nothing has moved, as it also depends on
    // `_pixelGrid`.
    _poseVersion = 0;
  }
  const bool wasDrawn = std::exchange(_isDrawn, !_geometry.empty());
  if (_isDrawn) UpdatePose(panel);
  if (_wasRepainted) {
    if (UIDrawCall* drawCall = _drawCall.get()) drawCall->_hasRepaints = true;
  }
  return wasDrawn != _isDrawn || paintChanged;
}

void UIWidget::UpdatePose(const Transform& panel) {
  const Transform& own = ownTransform();
  const uint64_t version = own.poseVersion();
  if (std::exchange(_poseVersion, version) == version) return;
  Matrix4 toPanel = MatrixToAncestor(own, panel);
  if (_pixelGrid > 0) {
    // Rounds the origin to the nearest grid step: with a grid of 2, 3.3 becomes floor(7.1) / 2 =
    // 3.5.
    for (const int i : {12, 13}) toPanel.m[i] = std::floor(toPanel.m[i] * _pixelGrid + 0.5F) / _pixelGrid;
  }
  if (toPanel == _toPanel) return;
  _toPanel = toPanel;
  // A repaint is already due and will carry the new matrix along, so a separate move would be
  // wasted.
  if (_wasRepainted) return;
  if (UIDrawCall* drawCall = _drawCall.get()) return drawCall->WriteMoved(*this);
  // Listed nowhere yet: the next grouping lists it and writes it whole.
  _wasRepainted = true;
  _panel->_needsRebuild = true;
}

}  // namespace motte
