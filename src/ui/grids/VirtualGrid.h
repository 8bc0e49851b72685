#pragma once

#include <deque>
#include <unordered_map>

#include "host/core/List.h"
#include "host/scene/SceneObject.h"
#include "ui/grids/CustomGridItem.h"
#include "ui/grids/CustomGridPosVO.h"

namespace motte {

inline namespace host {
class BoxCollider;
}

class UIAnchor;
class UIPanel;
class UIScrollView;

/// A scroll list of any length along one axis. Only the data in view, and `moreItem` more on each side, have an item;
/// items that leave that window are reused. Data are told apart by identity, and each may stand in the list once.
///
/// Its object has a box collider, the parent a `UIAnchor`, and the grandparent the scroll view and its clipping panel.
/// The anchor keeps the list's start at that panel's edge, so it has the panel as its `container` and the side where
/// the list starts. The template's root has a `CustomGridItem`, and its origin is placed at the start of its datum's
/// place, so that its content hangs below it, or to the right. The scripts fill the items through handlers:
///
///     SetData(items, data, posTables)     required: the whole window, in order, after each layout of it
///     CalSize(datum, item)                required unless the size is fixed: {width, height}, asked once a datum
///     RemoveItem(items, items)            those that have just left the window
///     Refresh(items, data, posTables)     for `RefreshAllItem`
///     InitComplete([InitCompleteParam])   after the first layout
///     TopHandler(grid, distance)          scrolled beyond the start
///     BottomHandler(grid, distance)       scrolled until the end has left the view
///     DragStarted(grid), StoppedMoving(grid)
///
/// A layout that is asked for in the middle of another follows in the next frame; by "SetData", the other is over.
class VirtualGrid : public Component {
 public:
  using Items = std::vector<Handle<CustomGridItem>>;

  /// The first registration of a name stays.
  void RegisterMethod(std::string_view key, const Value& function);
  /// Starts the grid, as soon as it is created and has a scroll view. The template is destroyed with the grid, unless
  /// it is a loaded asset. A grid takes only one.
  void initGameObjGrid(Handle<SceneObject> itemTemplate);
  void SetDestroyInfo(Handle<Transform> /*parent*/, Vector3 /*position*/) {}

  /// Adds a datum, or those of an `ArrayList`, at the end or at the start, and lays the list out. None adds nothing.
  void SetData(const Value& data, bool end = true);
  /// The items stay until the next layout.
  void ClearData() { _dataList->Clear(); }
  /// Anchors the list anew, takes the view's size, and lays the list out as seen from its start.
  void ResetSize();
  /// Lays the window out again, where the last scroll step left it.
  void UpdateItem();

  /// Hands the items to "RemoveItem".
  virtual void RemoveItem(const Items& items);
  /// Hands a batch to "SetData".
  virtual void SetAllItemData(const Items& items, const Values& data, const Values& tables);
  void RefreshAllItem();
  /// Switches the items that wait for reuse off.
  void RemoveFromStage();

  /// The length of the scroll view's content and the height of the view; zeros without a scroll view.
  Vector2 GetScrollViewInfo() const;
  const std::vector<Ref<CustomGridPosVO>>& GetPosListByLua() const { return _posList; }

  int moreItem = 2;

 protected:
  /// All that tells a column from a row.
  struct Axis {
    float Vector3::* component;
    /// +1 when the list grows along the component, -1 when against it.
    float direction;
    int CustomGridPosVO::* position;
    int CustomGridPosVO::* length;
    const char* startMarker;
    const char* endMarker;
    /// Whether a datum that stands twice in the window is an error. Otherwise both places share one item.
    bool refusesRepeats;
  };

  explicit VirtualGrid(const Axis& axis) : _axis(axis) {}

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  /// The length of every datum; nothing when "CalSize" is to be asked.
  virtual std::optional<int> fixedLength() const = 0;
  /// How far the list must scroll before the window is laid out again.
  virtual float scrollStep() const = 0;
  /// How far the view lies behind the start of the content, which is given in its space.
  virtual float DistanceBetween(const Bounds& content, const UIPanel& view) const = 0;
  virtual void Subscribe(UIScrollView& view);
  virtual void Unsubscribe(UIScrollView& view);
  virtual void OnScrollViewMissing() {}
  virtual void OnInstantiated(SceneObject& /*copy*/, const SceneObject& /*original*/) {}
  virtual void OnParked(CustomGridItem& /*item*/) {}

  /// 0 at the start of the list, and less when it is pulled beyond that.
  float scrollDistance() const;
  /// As of the last `ResetSize`.
  float viewLength() const { return _size.*_axis.component; }
  Handle<SceneObject> grandparent() const;

  const Ref<ArrayList> _dataList = New<ArrayList>();
  const Ref<Hashtable> _funMap = New<Hashtable>();
  Handle<UIScrollView> _scrollView;
  /// Empty until the grid has started.
  Handle<UIPanel> _uiPanel;
  bool _isAwake = false;
  /// The length of the longest datum.
  int _itemMaxLength = 100;
  /// The distance of the end marker: the length of the list, or of the view where that is longer.
  int _span = 0;

 private:
  /// The places in the list that have an item.
  struct Window {
    size_t first = 0, count = 0;
  };
  /// What "SetData" and "Refresh" get.
  struct Batch {
    Items items;
    Values data, tables;
  };

  // The life and the scrolling (VirtualGrid.cpp).
  void OnFrame() override;
  void FindScrollView();
  void StartWhenReady();
  Handle<SceneObject> AddMarker(std::string name);
  bool InstallTemplate();
  Vector3 ViewSize() const;
  void DragStarted(const Value& /*parmSelf*/);
  void StoppedMoving(const Value& /*parmSelf*/);

  // The layout (VirtualGridLayout.cpp).
  void Relayout();
  /// False, with the layout put off, when one is under way; also before the grid has started.
  bool MayLayOut();
  void PlaceData();
  Ref<CustomGridPosVO> RecordOf(const Value& datum);
  void SpanList(int length);
  Window FindWindow() const;
  Batch FillWindow();
  void ParkAllBut(const Values& shown);
  Handle<CustomGridItem> TakeItem();
  void Place(const CustomGridItem& item, Vector3 position);

  const Axis _axis;
  Handle<UIAnchor> _anchor;
  Handle<BoxCollider> _box;
  Handle<SceneObject> _endMarker;

  /// The template, and the hidden copy of it that "CalSize" gets.
  Handle<SceneObject> _itemTemplate, _tempItem;
  Handle<CustomGridItem> _itemObject;

  /// A datum keeps its record, and with that its size, while it is in the list.
  std::unordered_map<Value, Ref<CustomGridPosVO>> _dict;
  std::vector<Ref<CustomGridPosVO>> _posList;
  /// The items in the window, by their data.
  OrderedMap<Value, Handle<CustomGridItem>> _itemDic;
  /// The items that wait for reuse, oldest first.
  std::deque<Handle<CustomGridItem>> _cacheList;

  Vector3 _size;
  /// The scroll distance that the window is laid out for.
  float _offset = 0;
  /// The scroll distance of the last scroll step. Unlike `_offset`, it outlasts `ResetSize`.
  float _stepDistance = 0;
  /// Whether it has started, and whether with a template that can be used.
  bool _isStarted = false, _isUsable = false;
  bool _isLayingOut = false, _isLayoutDue = false;
};

}  // namespace motte
