/*
 * Turns the list of data into items on screen, in two stages. `PlaceData` gives each datum a
 * record with its size and its distance from the start. `UpdateItem` then finds the places around
 * the view, parks the items that left them and fills the window with kept, reused or new ones.
 * `_isLayingOut` is up during each stage, so a layout asked for in the middle of one is noted in
 * `_isLayoutDue` instead of nesting.
 */
#include <climits>
#include <unordered_set>

#include "host/core/RaisedFlag.h"
#include "host/physics/BoxCollider.h"
#include "lib/pools/PoolManager.h"
#include "ui/grids/GridHandlers.h"
#include "ui/grids/VirtualGrid.h"
#include "ui/toolkit/controls/UIScrollView.h"

namespace motte {
namespace {

// The sum is made in 64 bits and clamped, so a huge list stops at INT_MAX instead of wrapping to a
// negative position, which would break the ascending order that `FindWindow` searches by.
int SaturatedSum(int a, int b) { return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, -INT_MAX, INT_MAX)); }

}  // namespace

void VirtualGrid::SetData(const Value& data, bool end) {
  const auto* list = data.As<ArrayList>();
  Values added = list ? list->items : Values{data};
  std::erase(added, Value());
  Values& all = _dataList->items;
  all.insert(end ? all.end() : all.begin(), added.begin(), added.end());
  Relayout();
}

bool VirtualGrid::MayLayOut() {
  if (_isLayingOut) _isLayoutDue = true;
  return _isUsable && !_isLayingOut;
}

void VirtualGrid::Relayout() {
  if (!MayLayOut()) return;
  _isLayoutDue = false;
  PlaceData();
  UpdateItem();
}

void VirtualGrid::PlaceData() {
  const RaisedFlag busy(_isLayingOut);
  // A copy, since "CalSize" may change the list.
  const Values data = _dataList->items;
  // Records are dropped here and not in `ClearData`, so a datum that is cleared and added again
  // before the next layout keeps its size and is not measured twice.
  const std::unordered_set<Value> present(data.begin(), data.end());
  std::erase_if(_dict, [&](const auto& entry) {
    const bool hasLeft = !present.contains(entry.first);
    if (hasLeft) PoolManager::instance().Add(entry.second);
    return hasLeft;
  });

  _posList.clear();
  _itemMaxLength = 0;
  // Both sides add up, so a straight list gives its data no breadth.
  CustomGridPosVO next;
  for (const Value& datum : data) {
    const Ref<CustomGridPosVO> record = RecordOf(datum);
    record->index = next.index++;
    // The record takes the running sum, then the sum moves on: heights 100, 50 and 80 give y 0,
    // 100 and 150, and leave 230 as the length of the list.
    record->x = std::exchange(next.x, SaturatedSum(next.x, record->width));
    record->y = std::exchange(next.y, SaturatedSum(next.y, record->height));
    record->InitTable();
    _itemMaxLength = std::max(_itemMaxLength, (*record).*_axis.length);
    _posList.push_back(record);
  }
  SpanList(next.*_axis.position);
}

// A known datum returns before the fixed length is looked at, so a changed size reaches only data
// that have no record yet.
Ref<CustomGridPosVO> VirtualGrid::RecordOf(const Value& datum) {
  if (const auto known = _dict.find(datum); known != _dict.end()) return known->second;

  // Measured first, so that a datum whose measuring failed is asked about again.
  const std::optional<int> fixed = fixedLength();
  if (!fixed) _itemObject->CalSize(datum);
  Ref<CustomGridPosVO> record = PoolManager::instance().GetData<CustomGridPosVO>();
  if (fixed) {
    (*record).*_axis.length = *fixed;
  } else {
    record->width = _itemObject->itemWidth;
    record->height = _itemObject->itemHeight;
  }
  _dict.emplace(datum, record);
  return record;
}

// For a list of 230 that grows against its axis, the box is 230 long with its center at -115, so
// it runs from 0 to -230. In a view of 300 the end marker still goes to -300, so the marked span
// is not shorter than the view.
void VirtualGrid::SpanList(int length) {
  if (_box) {
    const int half = length / 2;
    Vector3 size = _box->size();
    Vector3 center = _box->center();
    size.*_axis.component = static_cast<float>(length);
    center.*_axis.component = _axis.direction * static_cast<float>(half);
    _box->SetSize(size);
    _box->SetCenter(center);
  }

  const float span = std::max(viewLength(), static_cast<float>(length));
  _span = RoundToInt(span);
  Vector3 end;
  end.*_axis.component = _axis.direction * span;
  if (_endMarker) _endMarker->transform().SetLocalPosition(end);
  if (_scrollView) _scrollView->InvalidateBounds();
}

// The division skips places cheaply, then two binary searches settle the ends; they need the
// positions in ascending order. With ten data of 100, an offset of 250 and a view of 300, the ends
// are 2 and 6, and a `moreItem` of 2 widens them to places 0 to 8.
VirtualGrid::Window VirtualGrid::FindWindow() const {
  const int64_t count = std::ssize(_posList);
  // Nothing before this place can be in view, even if all data were as long as the longest.
  int64_t start = _itemMaxLength > 0 ? std::max(TruncateToInt(static_cast<double>(_offset) / _itemMaxLength), 0) : 0;
  int64_t end = count - 1;
  if (start < count) {
    const auto firstFailing = [this, from = _posList.begin() + start](auto holds) {
      const auto holdsFor = [&](const Ref<CustomGridPosVO>& record) { return holds((*record).*_axis.position); };
      return std::partition_point(from, _posList.end(), holdsFor) - _posList.begin();
    };
    const double edge = std::ceil(_offset + viewLength());
    end = std::min<int64_t>(end, firstFailing([edge](double position) { return position <= edge; }));
    // One back from the first datum that begins at or after the offset, since the one before it
    // may still reach into the view.
    start = std::max<int64_t>(start, firstFailing([this](double position) { return position < _offset; }) - 1);
  }

  // The list may have lost data since they were placed.
  const int64_t first = std::max<int64_t>(start - moreItem, 0);
  const int64_t limit = std::min<int64_t>({end + moreItem + 1, count, _dataList->Count()});
  return first < limit ? Window{static_cast<size_t>(first), static_cast<size_t>(limit - first)} : Window{};
}

void VirtualGrid::UpdateItem() {
  if (!MayLayOut()) return;
  const Batch batch = FillWindow();
  // `FillWindow` has lowered the flag by now, so the handler may start a new layout at once; the
  // batch is a local copy and outlasts it.
  SetAllItemData(batch.items, batch.data, batch.tables);
}

VirtualGrid::Batch VirtualGrid::FillWindow() {
  const RaisedFlag busy(_isLayingOut);
  const Window window = FindWindow();
  const auto sliceOf = [&]<class T>(const std::vector<T>& all) {
    const std::span<const T> slice = std::span(all).subspan(window.first, window.count);
    return std::vector<T>(slice.begin(), slice.end());
  };
  Batch batch{{}, sliceOf(_dataList->items), {}};
  const std::vector<Ref<CustomGridPosVO>> records = sliceOf(_posList);
  // Parking comes before any item is taken, so an item that has just left the window can serve a
  // datum that has just entered it.
  ParkAllBut(batch.data);

  for (size_t place = 0; place < window.count; ++place) {
    const Value& datum = batch.data[place];
    const Handle<CustomGridItem>* kept = _itemDic.Find(datum);
    // An entry can outlive its item, so the kept handle is tested too, and the entry refilled when
    // the item is gone.
    const Handle<CustomGridItem> item = kept && *kept ? *kept : _itemDic[datum] = TakeItem();
    CustomGridPosVO& record = *records[place];
    Place(*item, {static_cast<float>(record.x), -static_cast<float>(record.y), 0});
    item->data = datum;
    item->posTable = record.luaTable();
    batch.items.push_back(item);
    batch.tables.emplace_back(item->posTable);
  }
  return batch;
}

void VirtualGrid::ParkAllBut(const Values& shown) {
  const std::unordered_set<Value> wanted(shown.begin(), shown.end());
  if (_axis.refusesRepeats && wanted.size() < shown.size()) throw Error("A datum stands twice in the grid");

  Items parked;
  for (const auto& [datum, item] : std::exchange(_itemDic, {})) {
    if (!item) continue;
    if (wanted.contains(datum)) {
      _itemDic.Add(datum, item);
    } else {
      parked.push_back(item);
      _cacheList.push_back(item);
    }
  }
  for (const Handle<CustomGridItem>& item : parked) {
    if (!item) continue;
    // Shrunk, not switched off: its scripts and widgets need not stop and start again.
    Place(*item, {});
    item->transform().SetLocalScale({});
    OnParked(*item);
  }
  RemoveItem(parked);
}

Handle<CustomGridItem> VirtualGrid::TakeItem() {
  Handle<CustomGridItem> item;
  for (; !item && !_cacheList.empty(); _cacheList.pop_front()) item = _cacheList.front();
  if (!item) {
    const Handle<SceneObject> copy = SceneObject::Instantiate(*_itemTemplate, transform());
    OnInstantiated(*copy, *_itemTemplate);
    item = copy->GetComponent<CustomGridItem>();
  }
  Place(*item, {});
  // Undoes the zero scale of parking; the next line undoes the switching off by `RemoveFromStage`.
  item->transform().SetLocalScale({1, 1, 1});
  item->sceneObject().SetActive(true);
  item->Init(_funMap);
  return item;
}

void VirtualGrid::Place(const CustomGridItem& item, Vector3 position) {
  Transform& place = item.transform();
  if (place.parent().get() != &transform()) place.SetParent(transform(), false);
  if (place.localPosition() != position) place.SetLocalPosition(position);
}

// Reached at each layout, so an empty batch is not reported, whereas "SetData" is called even for
// an empty window.
void VirtualGrid::RemoveItem(const Items& items) {
  if (!items.empty()) GridHandlers::CallOptional(_funMap, "RemoveItem", items, items);
}

void VirtualGrid::SetAllItemData(const Items& items, const Values& data, const Values& tables) {
  GridHandlers::CallRequired(_funMap, "SetData", items, data, tables);
}

}  // namespace motte
