/*
 * Brings all enabled panels up to date in one pass a frame: first the geometry of their widgets,
 * then their draw calls and render queues. The panels are visited in drawing order, each handing
 * on the queue at which the next may start. Changes to widgets or clients mostly just raise
 * `_needsSort` or `_needsRebuild`, and the pass does the work. The clip region, which anchors can
 * set, also serves visibility tests and the bounding of scrolled content.
 */
#include "ui/toolkit/panels/UIPanel.h"

#include "host/core/Log.h"
#include "host/render/Screen.h"
#include "host/scene/Clock.h"
#include "ui/renderorder/RenderQueueManage.h"
#include "ui/toolkit/panels/UIDrawCall.h"
#include "ui/toolkit/panels/UIRoot.h"
#include "ui/toolkit/widgets/UIMaths.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {
namespace {

/// How often one pass looks at the widgets while their fills keep voiding each other.
constexpr int kMaxFillRounds = 4;
/// Leaves room to count on from a starting queue that a script has set.
constexpr int kMaxRenderQueue = 1 << 30;

std::vector<Handle<UIPanel>> _enabledPanels;
// Empty when the next call is to run a pass whatever the frame.
std::optional<int64_t> _lastPassFrame;
bool _isPassRunning = false;

bool IsGone(const HandleBase& handle) { return !handle; }

}  // namespace

// Depths can change without notice to this list, so the order is checked on each call. The caller
// gets a copy, which panels may leave or join without disturbing a loop over it.
std::vector<Handle<UIPanel>> UIPanel::list() {
  const auto inOrder = [](const Handle<UIPanel>& a, const Handle<UIPanel>& b) { return a->IsBehind(*b); };
  if (!std::ranges::is_sorted(_enabledPanels, inOrder)) std::ranges::sort(_enabledPanels, inOrder);
  return _enabledPanels;
}

void UIPanel::StaticLateUpdate() {
  // Any panel will do, as the pass covers them all.
  if (!_enabledPanels.empty()) _enabledPanels.front()->Custom_LateUpdate();
}

void UIPanel::Custom_LateUpdate() {
  // A call from inside the pass returns before it touches `_lastPassFrame`.
  if (_isPassRunning || std::exchange(_lastPassFrame, Clock::frameCount()) == Clock::frameCount()) return;
  _isPassRunning = true;
  LogFailureOf(RunPass);
  // Has to come down again, or no later pass would run.
  _isPassRunning = false;
}

void UIPanel::SimpleRefresh() {
  // Lets the pass run even if this frame has had one. From inside a pass, nothing runs at once,
  // but the frame is left open for another.
  _lastPassFrame.reset();
  Custom_LateUpdate();
  // What changes later in this frame is still to be drawn in it.
  _lastPassFrame.reset();
}

void UIPanel::Refresh() {
  _needsRebuild = true;
  SimpleRefresh();
}

void UIPanel::RunPass() {
  const std::vector<Handle<UIPanel>> panels = list();
  const auto forEachPanel = [&](const auto& work) {
    for (const Handle<UIPanel>& panel : panels) {
      // The work on one panel may destroy or disable another that is still in the copied list.
      if (panel && panel->isActiveAndEnabled()) LogFailureOf([&] { work(*panel); });
    }
  };

  // Updating one widget can void the fill of another that was already visited, so all panels are
  // gone through again until a round voids none or the rounds run out.
  for (int round = 0; round < kMaxFillRounds; ++round) {
    forEachPanel([](UIPanel& panel) { panel.UpdateWidgets(); });
    if (!std::exchange(UIWidget::_fillsWereVoided, false)) break;
  }
  int nextQueue = kFirstRenderQueue;
  forEachPanel([&](UIPanel& panel) {
    // A draw call destroyed from elsewhere leaves a dead handle, which `UpdateDrawCalls` would
    // follow.
    if (panel._needsRebuild || std::ranges::any_of(panel._drawCalls, IsGone)) panel.RebuildDrawCalls();
    nextQueue = panel.UpdateDrawCalls(nextQueue);
  });
}

void UIPanel::UpdateWidgets() {
  SortWidgets();
  const Transform& space = transform();
  // Goes by index and checks for null, since widgets may join or leave while others update.
  for (size_t i = 0; i < _widgets.size(); ++i) {
    if (i + kPrefetchAhead < _widgets.size() && _widgets[i + kPrefetchAhead]) {
      Prefetch(_widgets[i + kPrefetchAhead], kPrefetchBytes);
    }
    // The second stage of the prefetch: the widget itself was asked for half the distance earlier,
    // so reading it to find its pose should not stall.
    if (const size_t soon = i + kPrefetchAhead / 2; soon < _widgets.size() && _widgets[soon]) {
      _widgets[soon]->PrefetchPose();
    }
    if (_widgets[i] && _widgets[i]->UpdateGeometry(space)) _needsRebuild = true;
  }
}

void UIPanel::SortWidgets() {
  if (!std::exchange(_needsSort, false)) return;
  // The nulls must go first, as the comparison follows both pointers.
  std::erase(_widgets, nullptr);
  std::ranges::sort(_widgets, [](const UIWidget* a, const UIWidget* b) { return a->IsBehindInPanel(*b); });
  // `RemoveWidget` finds a widget's place by this index, so it must match after every sort.
  for (size_t i = 0; i < _widgets.size(); ++i) _widgets[i]->_indexInPanel = i;
  _needsRebuild = true;
}

// Splits the sorted widgets into runs, with a new one wherever the paint changes or a client comes
// between. Take paints A, A, B at depths 1, 2, 3 and a client at depth 2: the client goes before
// the second widget, which gives three runs and puts the client in slot 1.
void UIPanel::RebuildDrawCalls() {
  // A widget may have left since `UpdateWidgets`, and the loop below cannot take nulls.
  SortWidgets();
  _renderQueueMap.clear();
  std::erase_if(_listRenderQueueManage, IsGone);
  Clients clients = _listRenderQueueManage;
  std::ranges::sort(clients, SortRenderQueue);
  auto waiting = clients.begin();

  std::vector<std::vector<UIWidget*>> runs;
  for (UIWidget* widget : _widgets) {
    if (!widget->_isDrawn) {
      widget->_drawCall = {};
      continue;
    }
    bool startsRun = runs.empty() || runs.back().front()->_paint != widget->_paint;
    // The number of the run that this widget starts if a client comes before it. At equal depths
    // the client goes first.
    for (const int slot = static_cast<int>(runs.size()); waiting != clients.end(); ++waiting) {
      if ((*waiting)->depth() > widget->depth()) break;
      (*waiting)->drawCallID = slot;
      _renderQueueMap[slot].push_back(*waiting);
      startsRun = true;
    }
    if (startsRun) runs.emplace_back();
    runs.back().push_back(widget);
  }
  // Clients deeper than all drawn widgets get the slot after the last run, which is slot 0 when
  // there are no runs.
  if (waiting != clients.end()) _renderQueueMap[static_cast<int>(runs.size())].assign(waiting, clients.end());

  std::erase_if(_drawCalls, IsGone);
  // Surplus draw calls go from the back, so that the others keep their numbers, and their meshes
  // where the run is the same.
  for (; _drawCalls.size() > runs.size(); _drawCalls.pop_back()) _drawCalls.back()->DestroyNow();
  while (_drawCalls.size() < runs.size()) _drawCalls.push_back(DrawCallHolder().AddComponent<UIDrawCall>());
  for (size_t i = 0; i < runs.size(); ++i) _drawCalls[i]->Assign(std::move(runs[i]));
  _needsRebuild = false;
}

SceneObject& UIPanel::DrawCallHolder() {
  if (!_holder) {
    _holder = SceneObject::Create("Draw calls of " + sceneObject().name);
    _holder->KeepAcrossLoads();
    // Forgets the pose that an earlier holder was given, which this one has not received.
    _holderPose = 0;
  }
  return *_holder;
}

int UIPanel::UpdateDrawCalls(int nextQueue) {
  if (_holder) {
    // `OnDisable` switched it off.
    _holder->SetActive(true);
    _holder->SetLayer(sceneObject().layer());
    // The holder has no parent, so the panel's world pose serves as its local one.
    if (const uint64_t pose = transform().poseVersion(); std::exchange(_holderPose, pose) != pose) {
      _holder->transform().SetLocalPosition(transform().position());
      _holder->transform().SetLocalRotation(transform().rotation());
      _holder->transform().SetLocalScale(transform().worldScale());
    }
  }

  // In this mode the field is an output: a value set by a script is overwritten.
  if (renderQueue == RenderQueue::Automatic) startingRenderQueue = nextQueue;
  const int start = std::clamp(startingRenderQueue, 0, kMaxRenderQueue);
  const bool isExplicit = renderQueue == RenderQueue::Explicit;
  const UIClips clips(*this);
  int queue = start;
  for (int i = 0; i < drawCallCount(); ++i, ++queue) {
    // Clients take their queues before the draw call of their slot. From 3000, with clients of
    // depths 5, 5 and 6 in slot 1, draw call 0 gets 3000, the clients 3001, 3001 and 3002, and
    // draw call 1 gets 3003.
    queue += FillSlot(i, queue);
    _drawCalls[i]->sortingOrder = sortingOrder;
    _drawCalls[i]->Update(isExplicit ? start : queue, clips);
  }
  FillSlot(drawCallCount(), queue);

  if (renderQueue != RenderQueue::Automatic && _drawCalls.empty()) return nextQueue;
  // Allows a queue for each client, though those of equal depth in a slot share one, so this may
  // leave gaps but is never too few outside `Explicit`.
  const int reserved = isExplicit ? 1 : drawCallCount() + static_cast<int>(_listRenderQueueManage.size());
  // A low start set by a script must not pull the following panels back.
  return std::max(nextQueue, start + reserved);
}

int UIPanel::FillSlot(int slot, int firstQueue) {
  const auto found = _renderQueueMap.find(slot);
  if (found == _renderQueueMap.end()) return 0;
  int taken = 0;
  std::optional<int> previousDepth;
  for (const Handle<RenderQueueManage>& client : found->second) {
    if (!client) continue;
    // Relies on the clients being sorted by depth: only a change of depth takes another queue.
    if (std::exchange(previousDepth, client->depth()) != client->depth()) ++taken;
    client->FillDrawCall(firstQueue + taken - 1);
  }
  return taken;
}

void UIPanel::addRenderQueueManage(RenderQueueManage& client) {
  const Handle<RenderQueueManage> handle = client;
  // Adding a client twice registers it once.
  if (std::ranges::count(_listRenderQueueManage, handle) == 0) _listRenderQueueManage.push_back(handle);
  _needsRebuild = true;
}

void UIPanel::removeRenderQueueManage(RenderQueueManage& client) {
  std::erase(_listRenderQueueManage, Handle<RenderQueueManage>(client));
  // Otherwise the removed client could still be given a queue before the next rebuild.
  _renderQueueMap.clear();
  _needsRebuild = true;
}

bool UIPanel::SortRenderQueue(const Handle<RenderQueueManage>& a, const Handle<RenderQueueManage>& b) {
  return a->depth() < b->depth();
}

void UIPanel::AddWidget(UIWidget& widget) {
  widget._indexInPanel = _widgets.size();
  _widgets.push_back(&widget);
  _needsSort = _needsRebuild = true;
}

void UIPanel::RemoveWidget(UIWidget& widget) {
  // Erasing it here would shift the others and make their stored indices wrong.
  _widgets[widget._indexInPanel] = nullptr;
  _needsSort = _needsRebuild = true;
}

std::vector<Handle<UIWidget>> UIPanel::widgets() {
  SortWidgets();
  return {_widgets.begin(), _widgets.end()};
}

bool UIPanel::IsBehind(const UIPanel& other) const {
  return std::pair(_depth, serial()) < std::pair(other._depth, other.serial());
}

void UIPanel::SetAlpha(float alpha) {
  _alpha = Clamp01(alpha);
  InvalidateAlphas();
}

Handle<UIPanel> UIPanel::parentPanel() const {
  for (Handle<UIRect> above = parent(); above; above = above->parent()) {
    if (const auto panel = above.As<UIPanel>()) return panel;
  }
  return {};
}

Rect UIPanel::localRect() const {
  // A region of 300 by 200 at the origin with an offset of 10 in x spans -140 to 160.
  Vector2 centre = Vector2{baseClipRegion.x, baseClipRegion.y} + _clipOffset;
  Vector2 size{baseClipRegion.z, baseClipRegion.w};
  if (clipping == Clipping::None) {
    const Handle<UIRoot> top = root();
    centre = {};
    size = top ? top->activeSize() : Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  }
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Vector4 UIPanel::finalClipRegion() const {
  const Rect region = localRect();
  return {region.center().x, region.center().y, region.width, region.height};
}

void UIPanel::SetClipOffset(Vector2 offset) {
  if (std::exchange(_clipOffset, offset) != offset) onClipMove();
}

bool UIPanel::IsVisible(Vector3 worldPoint) const {
  if (clips() && !localRect().Contains(transform().InverseTransformPoint(worldPoint).xy())) return false;
  const Handle<UIPanel> outer = parentPanel();
  return !outer || outer->IsVisible(worldPoint);
}

Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
  const Rect region = localRect();
  // A clipping region 300 wide with a border of 4 leaves 146 on each side of its centre.
  const Vector2 half = region.size() / 2 - (clips() ? clipSoftness : Vector2{});
  const Vector2 offset = UIMaths::ConstrainRect(min, max, region.center() - half, region.center() + half);
  return {offset.x, offset.y, 0};
}

bool UIPanel::ConstrainTargetToBounds(Transform& target) {
  const Bounds bounds = UIMaths::WidgetBounds(transform(), target);
  const Vector3 offset = CalculateConstrainOffset(bounds.min().xy(), bounds.max().xy());
  // Tiny remainders count as no need to move.
  if (Length(offset) < 0.01F) return false;
  target.SetPosition(target.position() + transform().localToWorld().TransformVector(offset));
  return true;
}

void UIPanel::OnAnchor(const SidePlaces& places) {
  if (clipping == Clipping::None) return;
  const Rect area = AnchoredRect(places);
  // The area is in the parent's space, and `localRect` adds the clip offset back. For a centre of
  // 100, a panel at 20 and an offset of 30, the base centre is 50.
  const Vector2 centre = area.center() - transform().localPosition().xy() - _clipOffset;
  baseClipRegion = {centre.x, centre.y, area.width, area.height};
}

void UIPanel::OnRelink() {
  // Only a layer of 0 is replaced, so the rect above takes precedence over the root.
  if (const Handle<UIRect> above = parent()) InheritLayer(*above);
  if (const Handle<UIRoot> top = root()) InheritLayer(*top);
}

void UIPanel::OnEnable() {
  _enabledPanels.emplace_back(this);
  _needsRebuild = true;
  UIRect::OnEnable();
}

void UIPanel::OnDisable() {
  std::erase(_enabledPanels, Handle<UIPanel>(this));
  // Only hidden: the draw calls are kept for when the panel is enabled again.
  if (_holder) _holder->SetActive(false);
  UIRect::OnDisable();
}

void UIPanel::OnDestroy() {
  // The holder is not below the panel, so it would outlive it.
  if (_holder) _holder->DestroyNow();
  _drawCalls.clear();
  InvalidateAlphas();
}

}  // namespace motte
