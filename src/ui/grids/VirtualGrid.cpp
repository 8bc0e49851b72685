/*
 * Runs the life of a scroll list that reuses a limited set of items. The start needs a template, a
 * created component and a scroll view, which may come in any order, so each of their entry points
 * tries `StartWhenReady`. From then on `OnFrame` compares the scroll distance with that of the
 * last step and refreshes the window when it has moved far enough. Script handlers in `_funMap`
 * are told of the events on the way.
 */
#include "ui/grids/VirtualGrid.h"

#include "host/core/Log.h"
#include "host/physics/BoxCollider.h"
#include "lib/logging/LogManager.h"
#include "lib/pools/PoolManager.h"
#include "ui/grids/GridHandlers.h"
#include "ui/toolkit/controls/UIScrollView.h"
#include "ui/toolkit/panels/UIAnchor.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITree.h"
#include "ui/windows/LayerManager.h"

namespace motte {

using GridHandlers::CallOptional;

void VirtualGrid::RegisterMethod(std::string_view key, const Value& function) {
  // The first function under a key stays; later ones are ignored.
  if (!_funMap->ContainsKey(key)) _funMap->Add(key, function);
}

void VirtualGrid::initGameObjGrid(Handle<SceneObject> itemTemplate) {
  // Once the list has started its template is fixed. Before that, a later call replaces the
  // earlier template.
  if (_isStarted) return;
  _itemTemplate = itemTemplate;
  StartWhenReady();
}

void VirtualGrid::OnCreate() {
  _isAwake = true;
  FindScrollView();
  StartWhenReady();
}

void VirtualGrid::OnFirstFrame() {
  // A second try, for a scroll view that was not there at creation. The check also keeps the grid
  // from subscribing twice.
  if (!_scrollView) FindScrollView();
  if (!_scrollView) OnScrollViewMissing();
  StartWhenReady();
}

Handle<SceneObject> VirtualGrid::grandparent() const {
  const Handle<Transform> parent = transform().parent();
  return parent && parent->parent() ? &parent->parent()->sceneObject() : nullptr;
}

void VirtualGrid::FindScrollView() {
  if (const Handle<SceneObject> holder = grandparent()) _scrollView = holder->GetComponent<UIScrollView>();
  if (_scrollView) Subscribe(*_scrollView);
}

void VirtualGrid::Subscribe(UIScrollView& view) {
  view.onStoppedMoving.Add({this, &VirtualGrid::StoppedMoving});
  view.onDragStarted.Add({this, &VirtualGrid::DragStarted});
}

void VirtualGrid::Unsubscribe(UIScrollView& view) {
  view.onStoppedMoving.Remove({this, &VirtualGrid::StoppedMoving});
  view.onDragStarted.Remove({this, &VirtualGrid::DragStarted});
}

void VirtualGrid::DragStarted(const Value& /*parmSelf*/) { CallOptional(_funMap, "DragStarted", *this); }

void VirtualGrid::StoppedMoving(const Value& /*parmSelf*/) { CallOptional(_funMap, "StoppedMoving", *this); }

void VirtualGrid::StartWhenReady() {
  if (!_itemTemplate || _isStarted || !_isAwake || !_scrollView) return;
  // Set before any handler can run, so that a call back into the grid does not start it again. It
  // also stays set when the template proves unusable, which rules out another try.
  _isStarted = true;

  _anchor = transform().parent()->GetComponent<UIAnchor>();
  _uiPanel = _scrollView->panel();
  // `ViewSize` reads `_uiPanel`, so the panel must be stored first.
  _size = ViewSize();
  _box = GetComponent<BoxCollider>();
  AddMarker(_axis.startMarker);
  _endMarker = AddMarker(_axis.endMarker);
  if (_anchor) _anchor->SetEnabled(true);

  _isUsable = InstallTemplate();
  if (!_isUsable) return;
  Relayout();
  const Value parameter = _funMap->Get("InitCompleteParam");
  // Runs after the first layout, so the handler meets a list that is already laid out.
  parameter.isNone() ? CallOptional(_funMap, "InitComplete") : CallOptional(_funMap, "InitComplete", parameter);
}

// The scroll view measures widgets, so two empty ones stand for the ends of the list.
Handle<SceneObject> VirtualGrid::AddMarker(std::string name) {
  const Handle<SceneObject> marker = SceneObject::Create(std::move(name), transform());
  marker->SetLayer(UITree::uiLayer());
  marker->AddComponent<UISprite>()->SetDimensions(1, 1);
  marker->AddComponent<BoxCollider>()->SetSize({1, 1, 0});
  return marker;
}

bool VirtualGrid::InstallTemplate() {
  const Handle<SceneObject> pool = LayerManager::instance().LAYER_POOL;
  // The grid works with an inactive copy under the pool layer, and leaves the template itself
  // unchanged.
  _tempItem = SceneObject::Instantiate(*_itemTemplate, pool ? &pool->transform() : nullptr);
  _tempItem->transform().SetLocalScale({1, 1, 1});
  _tempItem->transform().SetLocalPosition({});
  _tempItem->SetActive(false);

  _itemObject = _tempItem->GetComponent<CustomGridItem>();
  if (!_itemObject) {
    LogManager::instance().LogError("perfab:没有继承CustomGridItem,组件无法初始化");
    return false;
  }
  // The item shares the grid's table, so handlers that are registered later reach it too.
  _itemObject->Init(_funMap);
  return true;
}

Vector3 VirtualGrid::ViewSize() const {
  const Vector2 size = _uiPanel ? _uiPanel->GetViewSize() : Vector2{};
  return {size.x, size.y, 0};
}

void VirtualGrid::ResetSize() {
  if (_anchor) _anchor->SetEnabled(true);
  _size = ViewSize();
  _offset = 0;
  Relayout();
}

float VirtualGrid::scrollDistance() const {
  return _scrollView && _uiPanel ? DistanceBetween(_scrollView->bounds(), *_uiPanel) : 0;
}

Vector2 VirtualGrid::GetScrollViewInfo() const {
  if (!_scrollView) return {};
  return {std::abs(_scrollView->bounds().size.*_axis.component), ViewSize().y};
}

void VirtualGrid::OnFrame() {
  if (!_isUsable || !_uiPanel) return;
  const float distance = scrollDistance();
  if (ViewSize().*_axis.component != viewLength()) ResetSize();
  if (_isLayoutDue) Relayout();
  // With a step of 60 and a last step at 100, the window is updated at 160 or beyond, or at 40 or
  // below. The negated form also returns when the distance is not a number.
  if (!(std::abs(distance - _stepDistance) >= scrollStep())) return;

  _offset = _stepDistance = distance;
  UpdateItem();
  // These handlers run only on a frame that made a step, not on every frame spent past an end.
  if (distance < 0) {
    CallOptional(_funMap, "TopHandler", *this, distance);
  } else if (distance > static_cast<float>(_span)) {
    CallOptional(_funMap, "BottomHandler", *this, distance);
  }
}

void VirtualGrid::RefreshAllItem() {
  Batch batch;
  for (const auto& [datum, item] : _itemDic) {
    // Skipping the whole entry keeps the three lists parallel: the same index means the same item
    // in each.
    if (!item) continue;
    batch.items.push_back(item);
    batch.data.push_back(item->data);
    batch.tables.emplace_back(item->posTable);
  }
  CallOptional(_funMap, "Refresh", batch.items, batch.data, batch.tables);
}

void VirtualGrid::RemoveFromStage() {
  // Goes through a copy, because switching an object off can run code that changes `_cacheList`.
  for (const Handle<CustomGridItem>& item : Items(_cacheList.begin(), _cacheList.end())) {
    if (item) item->sceneObject().SetActive(false);
  }
}

void VirtualGrid::OnDestroy() {
  _isUsable = false;
  if (_scrollView) Unsubscribe(*_scrollView);
  if (_tempItem) _tempItem->Destroy();
  // A loaded template belongs to its bundle, and other lists may be using it.
  if (_itemTemplate && !_itemTemplate->isDormant()) _itemTemplate->Destroy();

  // The list is emptied before its items are visited, so scripts called from here cannot disturb
  // the loop. A failure in one item is logged, and the others still get their turn.
  for (const Handle<CustomGridItem>& item : std::exchange(_cacheList, {})) {
    if (item) LogFailureOf([&] { item->Destory(); });
    // Checked again, as the item's own clean-up may have destroyed it.
    if (item) item->sceneObject().Destroy();
  }
  for (const auto& [datum, item] : std::exchange(_itemDic, {})) {
    // Items in the window get `Destory` too, but their objects are not destroyed here.
    if (CustomGridItem* live = item.get()) LogFailureOf([live] { live->Destory(); });
  }

  _posList.clear();
  for (const auto& [datum, record] : std::exchange(_dict, {})) PoolManager::instance().Add(record);
  _dataList->Clear();
  // The handlers go last, so scripts that run during the clean-up can still reach them through the
  // grid.
  _funMap->Clear();
}

}  // namespace motte
