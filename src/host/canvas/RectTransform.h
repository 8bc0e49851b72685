#pragma once

#include <array>
#include <optional>

#include "host/scene/Component.h"

namespace motte::inline host {

/// A rectangle of a canvas, placed in its parent's by anchors. Its object's `Transform` carries the pivot: the
/// rectangle keeps that transform's local position in line with `anchoredPosition`, and takes a move of the transform
/// as a new `anchoredPosition`. Sizes and positions are in units of the parent's rectangle; under a root canvas one
/// is a screen pixel divided by the canvas's scale. Until its object is first active, its members are only kept, and
/// then they place it in the parent it has by then. Main thread only.
class RectTransform final : public Component {
 public:
  /// Points of the parent's rectangle, from (0, 0) at its bottom left to (1, 1) at its top right. Apart, they stretch
  /// the rectangle with the parent's.
  Vector2 anchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 anchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor);
  /// From (0, 0) at the bottom left of the rectangle to (1, 1) at its top right.
  Vector2 pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot);
  /// What the size adds to the distance between the anchors.
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 size);
  /// Of the pivot from the point between the anchors that the pivot names.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  /// In its own space, whose origin is the pivot.
  Rect rect() const;
  /// Its corners in the world, which under a root canvas is the screen in pixels from its bottom left: bottom left,
  /// top left, top right, bottom right.
  std::array<Vector3, 4> GetWorldCorners() const;
  /// Whether the screen point falls within the rectangle, as it is turned and scaled.
  bool Contains(Vector2 screenPoint) const;

  /// Gives its own transform the position that the rectangle asks for, and so on down the tree.
  void Apply();

 private:
  friend class Canvas;

  void OnCreate() override;
  void OnParentChanged() override { Apply(); }

  /// The parent's rectangle, or an empty one at its origin when the parent is no rectangle.
  Rect parentRect() const;
  /// Where the pivot lies with no `anchoredPosition`, in the parent's space.
  Vector2 anchorReference() const;
  /// Takes a move of the transform since it was last placed as a new `anchoredPosition`.
  void Absorb() const;
  /// The same for every rectangle below it, itself included.
  void AbsorbBelow() const;
  /// Gives its transform the local position that the rectangle asks for.
  void Place();
  /// Changes a member. The rectangles below keep their anchored positions, and are placed anew.
  template <class F>
  void Change(F change);

  Vector2 _anchorMin{0.5F, 0.5F}, _anchorMax{0.5F, 0.5F}, _pivot{0.5F, 0.5F};
  Vector2 _sizeDelta{100, 100};
  mutable Vector2 _anchoredPosition;
  /// The local position that it gave its transform last.
  mutable std::optional<Vector3> _placed;
  /// A root canvas places its own.
  bool _isPlacedByCanvas = false;
  /// Until it is created, its members are only kept: the objects around it may not have theirs yet.
  bool _isLive = false;
  /// Whether `anchoredPosition` was set before it was created; if not, it takes the transform's place.
  bool _hasAnchoredPosition = false;
};

}  // namespace motte::inline host
