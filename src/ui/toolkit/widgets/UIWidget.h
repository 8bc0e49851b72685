#pragma once

#include "host/core/Signal.h"
#include "ui/toolkit/panels/UIRect.h"
#include "ui/toolkit/widgets/UIGeometry.h"

namespace motte {

class UIDrawCall;
class UIPanel;

/// A rectangle of the UI with a size, a pivot, a colour and a depth in its panel. This class draws nothing itself: it
/// serves as a container, an anchor target or an area to press. An object on layer 0 takes its panel's layer.
class UIWidget : public UIRect {
 public:
  enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

  static constexpr int kMaxSize = 1 << 24;
  /// 0 to 1 from the left and from the bottom. Throws `Error` for a number that is no pivot.
  static Vector2 OffsetOf(Pivot pivot);

  /// In UI units, from 0 to `kMaxSize`.
  int width() const { return Settled()._width; }
  void SetWidth(int width) { SetDimensions(width, _height); }
  int height() const { return Settled()._height; }
  void SetHeight(int height) { SetDimensions(_width, height); }
  void SetDimensions(int width, int height);
  Vector2 localSize() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
  Rect localRect() const override;

  /// The point of the rectangle that lies at the object's position.
  Pivot pivot() const { return _pivot; }
  void SetPivot(Pivot pivot);
  Vector2 pivotOffset() const { return OffsetOf(_pivot); }

  Color color() const { return _color; }
  void SetColor(Color color);
  float alpha() const override { return _color.a; }
  void SetAlpha(float alpha) override { SetColor({_color.r, _color.g, _color.b, alpha}); }

  /// Greater depths are drawn later; at equal depths, the younger widget is.
  int depth() const { return _depth; }
  void SetDepth(int depth);
  /// Whether it is drawn after the other, in whatever panels they are.
  bool IsInFrontOf(const UIWidget& other) const;

  /// The part of the rectangle that is drawn into: left, bottom, right and top, each from 0 to 1.
  Vector4 drawRegion() const { return _drawRegion; }
  void SetDrawRegion(Vector4 region);
  /// The same in its own space.
  Vector4 drawingDimensions() const;

  /// Empty while it is disabled, or under no panel and no root.
  Handle<UIPanel> panel() const { return _panel; }
  /// Enabled, in an enabled panel, and not faded out. Clipping does not count: see `UIPanel::IsVisible`.
  bool isVisible() const;
  /// Takes the size of its picture or text.
  virtual void MakePixelPerfect() {}
  /// Has its geometry made again in the next pass.
  void MarkAsChanged() { _needsFill = true; }
  /// Fits the object's box collider, if any, to what is drawn.
  void ResizeCollider();

  /// Keeps the collider fitted.
  bool autoResizeBoxCollider = false;
  /// Raised in the rect pass when its size or pivot has changed.
  Signal<> onChange;

 protected:
  void OnDisable() override;
  void OnAnchor(const SidePlaces& places) override;
  void OnUpdate() override;
  void OnRelink() override;

  /// Appends its quads, and says what they are drawn with.
  virtual UIPaint OnFill(UIGeometry& /*geometry*/) { return {}; }
  /// Asked in every pass: whether the last fill is out of date for a reason that no setter knows of.
  virtual bool IsFillStale() const { return false; }
  /// To be called from an `OnFill` that has made other widgets stale, so that the same pass looks at them again.
  static void VoidEarlierFills() { _fillsWereVoided = true; }
  virtual void OnResize() {}
  /// Whether its content decides its width and its height. Anchors then only place it.
  virtual std::array<bool, 2> followsContent() const { return {}; }
  /// For a widget whose size follows its content: after `Unsettle`, `OnSettle` runs before the size is next read.
  virtual void OnSettle() {}
  void Unsettle();
  const UIWidget& Settled() const;
  /// Assigns a member that the geometry depends on.
  template <class T>
  void Change(T& member, std::type_identity_t<T> value) {
    if (member == value) return;
    member = std::move(value);
    MarkAsChanged();
  }
  /// `drawingDimensions` as a rectangle.
  Rect drawingRect() const;
  /// Its colour without the alpha, which the panel applies.
  Color tint() const { return {_color.r, _color.g, _color.b, 1}; }

  /// When above 0, its origin is drawn on a grid of this many steps a unit of its panel.
  float _pixelGrid = 0;

 private:
  friend class UIDrawCall;
  friend class UIPanel;

  void JoinPanel();
  void LeavePanel();
  /// Brings what the draw call reads up to date. True when the panel must group its widgets anew.
  bool UpdateGeometry(const Transform& panel);
  void UpdatePose(const Transform& panel);
  /// For a pass that is about to read its pose, and to write its quads if it has moved.
  void PrefetchPose() const {
    if (const Transform* own = ownTransformIfKnown()) Prefetch(own, sizeof(Transform));
    Prefetch(_geometry.data(), std::min(_geometry.size() * sizeof(UIQuad), kPrefetchBytes));
  }
  bool IsBehindInPanel(const UIWidget& other) const;

  static inline bool _fillsWereVoided = false;

  int _width = 100;
  int _height = 100;
  int _depth = 0;
  Pivot _pivot = Pivot::Center;
  Color _color = kWhite;
  Vector4 _drawRegion{0, 0, 1, 1};
  bool _isSettled = true;
  bool _wasResized = true;
  bool _needsFill = true;

  Handle<UIPanel> _panel;
  size_t _indexInPanel = 0;

  // As of the last pass.
  UIGeometry _geometry;
  UIPaint _paint;
  Matrix4 _toPanel;
  uint64_t _poseVersion = 0;
  float _drawnAlpha = 0;
  bool _isDrawn = false;
  /// What its draw call has yet to take over, besides a move.
  bool _wasRepainted = false;
  /// The draw call that lists it, and where its vertices start there as of that call's last full write.
  Handle<UIDrawCall> _drawCall;
  size_t _firstVertex = 0;
};

}  // namespace motte
