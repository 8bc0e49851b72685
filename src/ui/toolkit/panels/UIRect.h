#pragma once

#include <array>
#include <vector>

#include "host/scene/SceneObject.h"
#include "ui/toolkit/panels/AnchorPoint.h"

namespace motte::inline host {
class Camera;
}

namespace motte {

class UIRoot;

/// Bottom left, top left, top right, bottom right.
using Corners = std::array<Vector3, 4>;

/// Base of widgets and panels: a rectangle whose sides can be anchored, and whose alpha fades all rects below it.
/// Rects get no frame hooks; `StaticUpdate` runs them all. A subclass that overrides a hook calls the base version.
class UIRect : public Component {
 public:
  enum class AnchorUpdate { OnEnable, OnUpdate, OnStart };
  enum Side { kLeft, kBottom, kRight, kTop };

  /// Once a frame, before `UIPanel::StaticLateUpdate`: runs `CustomUpdate` of every enabled rect.
  static void StaticUpdate();
  /// The rect's work of one frame: its anchors, then `OnUpdate`.
  virtual void CustomUpdate();

  /// In its own space.
  virtual Rect localRect() const = 0;
  Corners localCorners() const;
  Corners worldCorners() const;

  virtual float alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
  /// Its alpha times that of every rect above it.
  float finalAlpha() const;

  /// The nearest rect above it; for a widget, a panel on its own object comes first.
  Handle<UIRect> parent() const;
  Handle<UIRoot> root() const;
  /// The camera that draws its layer; empty when there is none.
  Handle<Camera> anchorCamera() const;

  /// Never empty.
  Ref<AnchorPoint> anchor(Side side);
  void SetAnchorPoint(Side side, Ref<AnchorPoint> point);
  bool isAnchored() const;
  /// Ties each side to the same side of the target, at these offsets. No target frees the sides.
  void SetAnchor(Handle<SceneObject> target, int left = 0, int bottom = 0, int right = 0, int top = 0);
  /// Looks again for the rects on the targets, and has the anchors applied in the next pass.
  void ResetAnchors();
  /// Applies the anchors now.
  void UpdateAnchors() { ApplyAnchors(0); }

  AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;

 protected:
  /// Where the anchors want each side, in the parent transform's space; nothing for a free side.
  using SidePlaces = std::array<std::optional<float>, 4>;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

  virtual void OnAnchor(const SidePlaces& places) = 0;
  virtual void OnUpdate() {}
  /// It is active, and the rects above it may be others now.
  virtual void OnRelink() {}
  /// Rises with each rect that is created.
  uint64_t serial() const { return _serial; }
  /// Asks the processor early for `bytes` from `start`, so that a pass over many rects waits less for memory.
  static void Prefetch(const void* start, size_t bytes) {
    for (size_t offset = 0; offset < bytes; offset += kCacheLine)
      __builtin_prefetch(static_cast<const char*>(start) + offset);
  }
  /// How far ahead a pass over the rects asks for them, and how much of each: a sprite, the commonest rect, is read
  /// all over.
  static constexpr size_t kPrefetchAhead = 8, kPrefetchBytes = 576;
  /// Its object and that object's transform, which last as long as the rect: no look-up through a handle.
  SceneObject& ownObject() const {
    if (!_ownObject) _ownObject = &sceneObject();
    return *_ownObject;
  }
  Transform& ownTransform() const {
    if (!_ownTransform) _ownTransform = &transform();
    return *_ownTransform;
  }
  /// Null until `ownTransform` has been called.
  const Transform* ownTransformIfKnown() const { return _ownTransform; }
  /// Puts its object on the other's layer, unless it was given one of its own.
  void InheritLayer(const Component& from);
  /// To be called when `alpha` has changed.
  static void InvalidateAlphas() { ++_alphaVersion; }
  /// The rectangle between the places, in the parent transform's space. A side that is free keeps the size when the
  /// opposite one is tied, and its place otherwise.
  Rect AnchoredRect(const SidePlaces& places) const;

 private:
  static constexpr int64_t kNever = -1;
  static constexpr size_t kCacheLine = 64;

  void Relink();
  void Link() const;
  /// Applies the anchors if they are due, and have not been applied in this frame.
  void RefreshAnchors(int followers = 0);
  /// Its targets are placed first. `followers` counts the rects that are waiting for this one in that way.
  void ApplyAnchors(int followers);
  std::optional<float> PlaceOf(Side side, int followers);

  /// The enabled rects, in the order they were enabled. One that was disabled leaves a null until the next pass.
  static inline std::vector<UIRect*> _monos;
  static inline uint64_t _alphaVersion = 1;

  std::array<Ref<AnchorPoint>, 4> _anchors;
  uint64_t _serial = 0;
  size_t _monoIndex = 0;
  int64_t _updateFrame = kNever;
  int64_t _anchorFrame = kNever;
  bool _anchorsDue = true;

  mutable SceneObject* _ownObject = nullptr;
  mutable Transform* _ownTransform = nullptr;
  mutable bool _isLinked = false;
  mutable Handle<UIRect> _parent;
  mutable Handle<UIRoot> _root;
  mutable Handle<Camera> _camera;
  mutable float _finalAlpha = 1;
  mutable uint64_t _finalAlphaVersion = 0;
};

}  // namespace motte
