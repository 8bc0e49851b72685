#pragma once

#include <map>

#include "host/core/Signal.h"
#include "ui/toolkit/panels/UIRect.h"

namespace motte {

class RenderQueueManage;
class UIDrawCall;
class UIWidget;

/// Draws the widgets below it, up to the next panel, in the order of their depths and in as few draw calls as their
/// materials allow. Panels are drawn in the order of their own depths. A panel that clips also clips those below it.
class UIPanel : public UIRect {
 public:
  enum class Clipping {
    None,
    SoftClip,
    ConstrainButDontClip,  ///< The region only bounds scrolling and anchors.
  };
  enum class RenderQueue {
    Automatic,  ///< After the panels of lower depth.
    StartAt,    ///< From `startingRenderQueue` upwards.
    Explicit,   ///< All draw calls at `startingRenderQueue`.
  };

  static constexpr int kFirstRenderQueue = 3000;

  /// The nearest panel on the object or above it.
  static Handle<UIPanel> Find(const SceneObject& object) { return object.GetComponentInParent<UIPanel>(); }
  /// The enabled panels, in drawing order.
  static std::vector<Handle<UIPanel>> list();

  /// Once a frame, after `UIRect::StaticUpdate`: brings the draw calls of all panels up to date.
  static void StaticLateUpdate();
  /// The same pass. Only the first call of a frame does anything.
  void Custom_LateUpdate();
  /// Runs the pass at once.
  void SimpleRefresh();
  /// Runs the pass at once, with this panel's draw calls rebuilt.
  void Refresh();
  /// Has the next pass rebuild the draw calls.
  void RebuildAllDrawCalls() { _needsRebuild = true; }

  int depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }
  float alpha() const override { return _alpha; }
  void SetAlpha(float alpha) override;
  /// Whether it is drawn before the other. At equal depths, the older panel is.
  bool IsBehind(const UIPanel& other) const;
  Handle<UIPanel> parentPanel() const;
  /// Its enabled widgets, in drawing order.
  std::vector<Handle<UIWidget>> widgets();
  int drawCallCount() const { return static_cast<int>(_drawCalls.size()); }

  /// The region; without clipping, the screen's size around the panel's origin.
  Rect localRect() const override;
  Vector2 GetViewSize() const { return localRect().size(); }
  /// `localRect` as centre x, centre y, width and height.
  Vector4 finalClipRegion() const;
  /// Shifts the region. A scroll view moves the panel one way and this the other.
  Vector2 clipOffset() const { return _clipOffset; }
  void SetClipOffset(Vector2 offset);
  bool clips() const { return clipping == Clipping::SoftClip; }
  /// Whether the point is inside the region of this panel and of every one above it that clips.
  bool IsVisible(Vector3 worldPoint) const;

  /// How far a box in the panel's space must move to lie inside the region or, where it is the larger, to cover it.
  /// The soft border does not count as inside.
  Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;
  /// Moves the target by that offset for the widgets under it. False when it had no need to.
  bool ConstrainTargetToBounds(Transform& target);

  /// Gives a renderer that is no widget a place among the draw calls.
  void addRenderQueueManage(RenderQueueManage& client);
  void removeRenderQueueManage(RenderQueueManage& client);
  /// Whether `a` is drawn before `b`.
  static bool SortRenderQueue(const Handle<RenderQueueManage>& a, const Handle<RenderQueueManage>& b);

  Clipping clipping = Clipping::None;
  /// Centre x, centre y, width and height, before `clipOffset`.
  Vector4 baseClipRegion{0, 0, 300, 200};
  /// The width of the border in which clipped content fades out.
  Vector2 clipSoftness{4, 4};
  RenderQueue renderQueue = RenderQueue::Automatic;
  int startingRenderQueue = kFirstRenderQueue;
  /// Of the renderers of its draw calls.
  int sortingOrder = 0;
  /// Raised when `clipOffset` has changed.
  Signal<> onClipMove;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnAnchor(const SidePlaces& places) override;
  void OnRelink() override;

 private:
  friend class UIWidget;
  using Clients = std::vector<Handle<RenderQueueManage>>;

  static void RunPass();
  void AddWidget(UIWidget& widget);
  void RemoveWidget(UIWidget& widget);
  void SortWidgets();
  void UpdateWidgets();
  void RebuildDrawCalls();
  /// The object that carries the draw calls, made when it is first needed.
  SceneObject& DrawCallHolder();
  /// Gives the render queue that the next panel starts at.
  int UpdateDrawCalls(int nextQueue);
  /// Gives how many queues the clients of that slot took.
  int FillSlot(int slot, int firstQueue);

  int _depth = 0;
  float _alpha = 1;
  Vector2 _clipOffset;

  /// A widget leaves when it is disabled; its place is null until the list is next sorted.
  std::vector<UIWidget*> _widgets;
  /// A root of its own that follows the panel, so that no search or copy of the UI's tree meets the draw calls.
  Handle<SceneObject> _holder;
  uint64_t _holderPose = 0;
  std::vector<Handle<UIDrawCall>> _drawCalls;
  bool _needsSort = false;
  bool _needsRebuild = true;

  Clients _listRenderQueueManage;
  /// The clients that are drawn just before the draw call of that number, by depth.
  std::map<int, Clients> _renderQueueMap;
};

}  // namespace motte
