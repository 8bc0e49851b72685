/*
 * Runs the life of windows from a table of instances, a queue of opens and closes, and a map of
 * loads in progress. Update takes one operation from the queue: an open is first announced and
 * carried out a frame later, where it reuses an existing window or loads the template, which
 * LoadWinComplete then instantiates, registers and opens. A close is queued as two operations, the
 * freeze between them giving the window its delay. Closed windows stay in the table for reuse
 * until CheckDispose or a kill removes them. Hooks and events can call back into the manager, so
 * loops work on snapshots and state is taken out before it is acted on.
 */
#include "ui/windows/WinsManager.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "lib/logging/LogManager.h"
#include "lib/util/TimeUtil.h"
#include "net/clock/ServerTimeManager.h"
#include "platform/PlatformManager.h"
#include "resources/bundles/SnManager.h"
#include "resources/loading/AssetManager.h"
#include "ui/atlases/WebUIAtlasManager.h"
#include "ui/windows/LayerManager.h"

namespace motte {
namespace {

// The distance between two windows of a layer. SortWin steps by 10, so 99 panels besides the root
// fit before a window reaches the depth of the next one.
constexpr int kDepthBand = 1000;
constexpr double kKeptForEver = -1;

void Announce(std::string_view event, const Values& args) { EventManager::instance().SendEvent(event, {}, args); }

// Tests the whole hierarchy, so a window under an inactive layer does not count even if its own
// object is active.
bool IsOnScreen(const Handle<Windows>& window) { return window && window->sceneObject().activeInHierarchy(); }

bool IsAmong(const WinsManager::Keys& keys, const std::string& key) { return std::ranges::count(keys, key) > 0; }

bool IsMainLayer(WinsManager::Layer layer) {
  return layer && (layer == LayerManager::instance().UI || layer == LayerManager::instance().TOP_UI);
}

// Only a window without a parent is moved under the layer. One that already has a parent keeps it,
// although its layerType changes.
void PutOnLayer(Windows& window, WinsManager::Layer layer) {
  window.layerType = layer;
  if (!window.transform().parent()) window.transform().SetParent(layer->transform(), false);
}

Windows& WindowOn(const SceneObject& object) {
  const Handle<Windows> window = object.GetComponent<Windows>();
  // While a loaded template is being set up this error ends as a logged warning; for an object
  // handed to RealyOpenWin it reaches the caller.
  if (!window) throw Error(object.name + " has no Windows component");
  return *window;
}

}  // namespace

void WinsManager::Update() {
  CheckCamera();
  FailAbandonedLoad();
  // An announced open is carried out whatever the freeze says. It is moved out of the member
  // first, so that hooks run by the open find the slot free.
  if (_nextFrameOpen) {
    const WindowsOperData open = *std::exchange(_nextFrameOpen, std::nullopt);
    return RealyOpenWin(open.key, open.layerType, open.openData, open.back, open.openParam);
  }
  if (_openList.empty() || TimeUtil::unscaledTime < _forzenTime) return;

  const WindowsOperData operation = std::move(_openList.front());
  // Removed before it is carried out, because the handlers may add to the queue or clear it.
  _openList.pop_front();
  switch (operation.state) {
    case WindowsOperData::OPEN_STATE:
      _nextFrameOpen = operation;
      return Announce(GameEventType::WINDOW_LIFE_READY_OPEN,
                      {operation.key, CheckNeedWindowBg(operation.key, operation.layerType)});
    case WindowsOperData::DELAY_CLOSE_STATE:
      return CloseWinDelayControl(operation.key, operation.closeParam);
    case WindowsOperData::CLOSE_STATE:
      RealyCloseWin(operation.key, operation.rightNowKill, operation.closeParam);
      return FreezeFor(0);
  }
}

void WinsManager::CheckCamera() {
  if (std::exchange(closeCamera, false)) Announce("FULL_SCREEN_WIN_CHANGE", {true});
}

// Replaces the earlier time rather than extending it: FreezeFor(0) ends a wait that is still
// running.
void WinsManager::FreezeFor(float seconds) { _forzenTime = TimeUtil::unscaledTime + seconds; }

void WinsManager::FreezeAfterOpen(const Windows& window, Layer layer) {
  FreezeFor(IsMainLayer(layer) ? window.openForzen : 0);
}

void WinsManager::OpenWin(std::string key, Layer layer, Value data, WindowCallback back, Value openParam) {
  if (key.empty()) throw Error("传入的prefa字符串为空，请检查");
  _openList.push_back({.state = WindowsOperData::OPEN_STATE,
                       .key = std::move(key),
                       .layerType = layer,
                       .openData = std::move(data),
                       .back = std::move(back),
                       .openParam = std::move(openParam)});
}

void WinsManager::RealyOpenWin(const std::string& key, Layer layer, const Value& data, const WindowCallback& back,
                               const Value& openParam) {
  const WindowsOperData request{.key = key, .layerType = layer, .openData = data, .back = back, .openParam = openParam};
  // An existing window, open or closed, is used again and nothing is loaded.
  if (const Handle<Windows> window = GetWin(key)) return OpenExisting(*window, request);
  // The second request is dropped whole, with its data and callback; the first one is served when
  // the load ends.
  if (_loadingSn.contains(key)) return;

  // Loading does not hold up the queue, so later operations may overtake this open.
  FreezeFor(0);
  Announce(GameEventType::WINDOW_LOAD, {key});
  // Once this method returns, the loader's callback holds the only strong reference. The entry's
  // weak pointer therefore expires when the callback is dropped, which is what FailAbandonedLoad
  // looks for.
  const auto pendingKey = std::make_shared<const std::string>(key);
  // Entered before the load starts, so that LoadWinComplete finds the request even if the answer
  // comes at once.
  _loadingSn[key] = {request, pendingKey};
  AssetManager::LoadAsset(
      key, {this, [this, pendingKey](const Value& loaded, const Value&) { LoadWinComplete(loaded, *pendingKey); }});
}

void WinsManager::FailAbandonedLoad() {
  const auto failed =
      std::ranges::find_if(_loadingSn, [](const auto& each) { return each.second.pendingKey.expired(); });
  // Handles at most one abandoned load a frame. The key is copied because its entry leaves the map
  // during the call.
  if (failed != _loadingSn.end()) LoadWinComplete({}, std::string(failed->first));
}

void WinsManager::RealyOpenWin(Handle<SceneObject> gameObj, const std::string& key, Layer layer, const Value& data,
                               const Value& openParam) {
  const WindowsOperData request{.key = key, .layerType = layer, .openData = data, .openParam = openParam};
  // If the key already has a window, gameObj is left as it is: neither registered nor destroyed.
  if (const Handle<Windows> window = GetWin(key)) return OpenExisting(*window, request);

  Windows& window = WindowOn(*gameObj);
  Register(window, key, layer);
  OpenNew(window, request);
}

void WinsManager::LoadWinComplete(const Value& loaded, const std::string& key) {
  // Sent for every answer, also a null one or one whose open has been cancelled.
  Announce(GameEventType::WINDOW_LOAD_COMPLEGE, {key});
  const auto waiting = _loadingSn.extract(key);
  // The entry is gone if the load was stopped or an earlier answer has already served it.
  if (!waiting) return;
  const WindowsOperData& request = waiting.mapped().request;
  if (loaded.isNone()) {
    return LogManager::instance().LogWarning("WinsManager open的回调 加载结果为null 请检查 prefab：" + key);
  }

  Handle<SceneObject> copy;
  // Covers only the copying and the registration. What a hook throws in OpenNew leaves this
  // method.
  try {
    copy = SceneObject::Instantiate(FromValue<SceneObject>(loaded));
    Register(WindowOn(*copy), key, request.layerType);
  } catch (const std::exception& failure) {
    LogManager::instance().LogWarning(
        fmt::format("WinsManager.instance:ReadyOpen加载回调出错--prefab:{}\n{}", key, MessageAndTrace(failure)));
    // If the copy is registered this closes it with the kill mark; if not, it only clears the
    // load.
    RealyCloseWin(key, true);
    // A copy that made it into the table goes with the next disposal check.
    if (copy && !HasInstance(key)) copy->Destroy();
    return;
  }
  OpenNew(WindowOn(*copy), request);
}

void WinsManager::Register(Windows& window, const std::string& key, Layer layer) {
  // A template that is stored inactive has not been created yet.
  if (!window.panelList) window.InitWindow();
  window.winName = key;
  window.winId = SnManager::instance().GetSn();
  // The name and number are set before this hook so that it can read them. The window enters the
  // table only afterwards, so if the hook throws there is no entry to undo.
  window.InitWins();
  _winDepot[window.winId] = window;
  PutOnLayer(window, layer);
}

void WinsManager::OpenNew(Windows& window, const WindowsOperData& request) {
  // Set before the hooks run, so a further RealyOpenWin made by one of them replaces this freeze.
  // OpenExisting sets its freeze last, and there its own prevails.
  FreezeAfterOpen(window, request.layerType);
  Activate(window, request);
  Announce(GameEventType::WINDOW_OPEN, {request.key});
}

void WinsManager::OpenExisting(Windows& window, const WindowsOperData& request) {
  // Must be read before Activate, whose OpenWins call marks the window as open.
  const bool wasClosed = !window.isAlive();
  PutOnLayer(window, request.layerType);
  // Brings back a window that is open but hidden. A closed one is shown by Activate.
  if (!wasClosed && !window.isShow()) window.RealShowWin();
  Activate(window, request);
  if (wasClosed) Announce(GameEventType::WINDOW_OPEN, {request.key});
  FreezeAfterOpen(window, request.layerType);
}

void WinsManager::Activate(Windows& window, const WindowsOperData& request) {
  const bool wasClosed = !window.isAlive();
  // The latest time puts the window on top when SortActiveWin orders the layer.
  window.activeTime = TimeUtil::unscaledTime;
  if (wasClosed) window.RealShowWin();
  window.OpenWins(request.openData, request.openParam);
  // Opening an open window again does not repeat AddEvent, so its handlers are not added twice.
  // The window is tested again because OpenWins may have hidden it.
  if (wasClosed && window.isActiveAndEnabled()) window.AddEvent();
  SortActiveWin(request.layerType);
  request.back(window);
}

void WinsManager::CloseWin(const std::string& key, bool rightNowKill, const Value& closeParam) {
  if (key.empty()) return;
  // Marked ahead of the queue: a window that is already closed can go before these operations are
  // reached, while CheckDispose passes over an open one until it is closed.
  if (const Handle<Windows> window = GetWin(key); window && rightNowKill) {
    window->removeTime = 0;
    window->_isKilled = true;
  }
  // The first operation starts the delay and freezes the queue; the second does the closing when
  // the freeze is over. With a delayClose of 0.5 handled at time 10, the close comes in the first
  // frame from 10.5 on.
  for (const auto state : {WindowsOperData::DELAY_CLOSE_STATE, WindowsOperData::CLOSE_STATE}) {
    _openList.push_back({state, key, rightNowKill, closeParam});
  }
}

void WinsManager::CloseWinDelayControl(const std::string& key, const Value& closeParam) {
  const Handle<Windows> window = GetWin(key);
  if (!window) {
    // With no window yet, the close cancels the load instead, so the window does not appear later.
    StopLoading(key);
    return Announce(GameEventType::WINDOW_LOAD_STOP, {key});
  }
  FreezeFor(std::max(0.0F, window->delayClose));
  if (window->delayClose > 0) window->DelayRemove(closeParam);
  Announce(GameEventType::WINDOW_LIEF_READY_CLOSE, {key});
}

void WinsManager::RealyCloseWin(const std::string& key, bool rightNowKill, const Value& closeParam) {
  const Handle<Windows> window = GetWin(key);
  window ? Close(*window, rightNowKill, closeParam) : StopLoading(key);
}

void WinsManager::Close(Windows& window, bool rightNowKill, const Value& closeParam) {
  // A window that is already closed skips the hooks and keeps its removeTime, so closing it again
  // does not prolong its keep time.
  if (window.isAlive()) {
    window.RemoveEvent();
    window.Remove(closeParam);
    window.removeTime = ServerTimeManager::instance().curTime();
    // An ordinary close lifts an older kill mark, so a window that was reopened in the meantime is
    // kept again.
    window._isKilled = false;
    Announce(GameEventType::WINDOW_CLOSE, {window.winName});
  }
  if (rightNowKill) {
    window.removeTime = 0;
    window._isKilled = true;
  }
  // The hooks above may have destroyed the object.
  if (!window.isDestroyed()) window.RealHideWin();
  window.activeTime = 0;
  SortActiveWin(window.layerType);
}

void WinsManager::StopLoading(const std::string& key) {
  AssetManager::StopLoadAsset(key);
  // Without the entry a late answer is ignored, unless a new open of the same key has entered one.
  _loadingSn.erase(key);
}

WinsManager::WindowList WinsManager::CloseWinType(Layer layer, const Keys& extraArray) {
  // Includes windows that were closed before; they too are in the list given back. The closing
  // skips the queue, and with it the delay and its announcement.
  WindowList closed = GetWindowsByLayer(layer, extraArray);
  for (const Handle<Windows>& window : closed) {
    if (window) Close(*window, false, {});
  }
  return closed;
}

void WinsManager::ShowWin(const std::string& key, const Value& param) {
  const Ref<Windows> window = GetWin(key).get();
  if (!window) return;
  window->activeTime = TimeUtil::unscaledTime;
  // Showing a closed window makes it open without OpenWins or the open event. AddEvent runs here
  // before the object is shown, whereas Activate calls it afterwards.
  if (!window->isAlive()) {
    window->SetAliveTrue();
    window->AddEvent();
  }
  window->ShowWin(param);
  Announce(GameEventType::WINDOW_SHOW, {key, CheckNeedWindowBg(key, window->layerType)});
  SortActiveWin(window->layerType);
}

void WinsManager::HideWin(const std::string& key, const Value& param) {
  const Ref<Windows> window = GetWin(key).get();
  if (!window) return;
  // Hiding is not closing: the base hook leaves the window open, so it still gets updates and
  // cannot fall due for disposal.
  window->HideWin(param);
  SortActiveWin(window->layerType);
  Announce(GameEventType::WINDOW_HIDE, {key});
}

void WinsManager::SortActiveWin(Layer layer) const {
  WindowList windows = GetWindowsByLayer(layer, {});
  std::erase_if(windows, [](const auto& each) {
    return !each->isAlive() || !each->isShow() || !each->sceneObject().activeSelf();
  });
  const int base = LayerManager::instance().GetDepth(layer);
  // A lone window keeps its depth if that is not below the base and its panels are unchanged,
  // which saves sorting its panels again.
  if (windows.size() == 1 && windows[0]->winDepth >= base && !windows[0]->needReshDepth()) return;

  // Of windows activated in one frame, the one registered later is on top.
  std::ranges::stable_sort(windows, {}, [](const auto& each) { return std::fmax(each->activeTime, -HUGE_VAL); });
  // From a base of 2000, windows activated at times 10, 12 and 15 get 2000, 3000 and 4000. In the
  // sort above, fmax turns a NaN time into minus infinity, since NaN would break the ordering.
  for (int depth = base; const Handle<Windows>& window : windows) {
    if (window) window->SortWin(depth);
    depth += kDepthBand;
  }
}

void WinsManager::updateAllWin(std::string_view updateType, const Value& obj) const {
  for (const Handle<Windows>& window : AllWindows()) {
    // Hidden windows are updated too, as long as they are open.
    if (window && window->isAlive()) window->GUpdateWins(updateType, obj);
  }
}

void WinsManager::UpdateOneWins(int winUpdateId, int cmd, const Value& obj) const {
  for (const Handle<Windows>& window : AllWindows()) {
    // Ids need not be unique: each open window with this id gets the update.
    if (window && window->isAlive() && window->winUpdateId == winUpdateId) window->UpdateWins(winUpdateId, cmd, obj);
  }
}

void WinsManager::CheckDispose(bool force) {
  if (!force && WebUIAtlasManager::instance().checkLoad()) return Log::Info("有资源正在加载 不销毁窗体");
  const double now = ServerTimeManager::instance().curTime();
  const bool keepsNothing = PlatformManager::instance().IsLowIphone();
  WindowList due = AllWindows();
  std::erase_if(due, [&](const Handle<Windows>& each) {
    // With the default keepTime of 300000, a window closed at 1000000 falls due once the clock has
    // passed 1300000.
    const bool isOver = each->_isKilled || each->keepTime < now - each->removeTime || keepsNothing;
    // A keepTime of -1 outweighs the kill mark and the low-memory case alike, and force only skips
    // the atlas check above.
    return each->isAlive() || each->keepTime == kKeptForEver || !isOver;
  });
  for (const Handle<Windows>& window : due) {
    if (window) KillWin(*window);
  }
}

void WinsManager::KillWin(Windows& window) {
  // The flag is set first, so a Dispose hook that kills the same window again returns here.
  if (std::exchange(window._isDisposed, true)) return;
  // Out of the table before the hook runs, so GetWin no longer finds it there. The number is given
  // back only if the entry was still present.
  if (_winDepot.Remove(window.winId)) SnManager::instance().DisposeSn(window.winId);
  LogFailureOf([&] { window.Dispose(); });
  if (!window.isDestroyed()) window.sceneObject().Destroy();
  AssetManager::DestroyAsset(window.winName);
}

void WinsManager::KillAllWin() {
  // All windows are closed before the first is disposed, so a close hook can still reach the
  // others. A failing hook is logged and does not stop the rest.
  for (const Handle<Windows>& window : AllWindows()) {
    if (window) LogFailureOf([&] { Close(*window, true, {}); });
  }
  // Also those that a close hook has opened again, and what it has queued.
  for (const Handle<Windows>& window : AllWindows()) {
    if (window) KillWin(*window);
  }
  _winDepot.clear();
  _nextFrameOpen.reset();
  _openList.clear();
  _loadingSn.clear();
}

WinsManager::WindowList WinsManager::AllWindows() const {
  WindowList windows;
  for (const auto& [serialNumber, window] : _winDepot) {
    if (window) windows.push_back(window);
  }
  return windows;
}

Handle<Windows> WinsManager::GetWin(std::string_view key) const {
  // A linear search in order of registration, skipping handles whose window is gone.
  for (const auto& [serialNumber, window] : _winDepot) {
    if (window && window->winName == key) return window;
  }
  return {};
}

bool WinsManager::isWindowShowing(const std::string& key) const {
  // An announced open has left the queue and has not begun to load, so it needs its own test.
  return _loadingSn.contains(key) || (_nextFrameOpen && _nextFrameOpen->key == key) ||
         std::ranges::count(_openList, key, &WindowsOperData::key) > 0 || IsOnScreen(GetWin(key));
}

bool WinsManager::HasWinOpenInLayer(Layer layer, const Keys& exceptList) const {
  const auto counts = [&](const WindowsOperData& each) {
    // A queued close carries no layer, so it does not count for a real one.
    return each.layerType == layer && !IsAmong(exceptList, each.key);
  };
  return (_nextFrameOpen && counts(*_nextFrameOpen)) || std::ranges::any_of(_openList, counts) ||
         !GetWindowsByLayer(layer, exceptList, true).empty();
}

bool WinsManager::WinIsTopInLayer(std::string_view key) const {
  if (_nextFrameOpen && _nextFrameOpen->key == key) return true;
  const Handle<Windows> window = GetWin(key);
  // Only a strictly greater depth puts another window above this one.
  return IsOnScreen(window) &&
         std::ranges::none_of(GetWindowsByLayer(window->layerType, {window->winName}, true),
                              [&](const auto& other) { return other->winDepth > window->winDepth; });
}

WinsManager::WindowList WinsManager::GetWindowsByLayer(Layer layer, const Keys& extraArray, bool onlyOpening) const {
  WindowList windows = AllWindows();
  std::erase_if(windows, [&](const Handle<Windows>& each) {
    return each->layerType != layer || IsAmong(extraArray, each->winName) || (onlyOpening && !IsOnScreen(each));
  });
  return windows;
}

bool WinsManager::CheckHasViewShow(const Keys& keys) const {
  // Asks whether the window is open, not whether it is visible, so a hidden one counts.
  return std::ranges::any_of(keys,
                             [this](const std::string& key) { return HasInstance(key) && GetWin(key)->isAlive(); });
}

bool WinsManager::CheckNeedWindowBg(std::string_view key, Layer layer) const {
  if (key.empty() || !layer) return false;
  // On EFFECT only the confirm box gets a backdrop, on TIPS everything but the three small tips,
  // and elsewhere only UI and TOP_UI windows do. A "CommonToolTip.prefab" on TIPS therefore gives
  // false.
  if (layer == LayerManager::instance().EFFECT) return Text::Contains(key, "ConfirmBoxPanel.prefab");
  if (layer != LayerManager::instance().TIPS) return IsMainLayer(layer);
  constexpr std::string_view kSmallTips[] = {"UIFlyWordPanel.prefab", "ItemGridTooltip.prefab", "CommonToolTip.prefab"};
  return std::ranges::none_of(kSmallTips, [&](std::string_view tip) { return Text::Contains(key, tip); });
}

}  // namespace motte
