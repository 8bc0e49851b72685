#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "ui/windows/Windows.h"
#include "ui/windows/WindowsOperData.h"

namespace motte {

/// Opens, shows, hides, closes and disposes every window, and tells each step on the event bus. A window's key is the
/// resource path of its template; a layer is a root of `LayerManager`. Queued operations are carried out one a frame,
/// in order, and a closed window is kept for reuse until its keep time is over. Main thread only.
class WinsManager : public Object {
 public:
  using Layer = Handle<SceneObject>;
  using Keys = std::vector<std::string>;
  using WindowList = std::vector<Handle<Windows>>;

  static WinsManager& instance() { return Singleton<WinsManager>(); }

  /// The pump: carries out one queued operation. The boot component calls it every frame.
  void Update();
  /// Turns a set `closeCamera` into the event "FULL_SCREEN_WIN_CHANGE".
  void CheckCamera();

  // Queued.
  /// `back` gets the window once it is open. Throws `Error` for the empty key.
  void OpenWin(std::string key, Layer layer, Value data = {}, WindowCallback back = {}, Value openParam = {});
  /// With `rightNowKill` the window is not kept: the next `CheckDispose` takes it.
  void CloseWin(const std::string& key, bool rightNowKill = false, const Value& closeParam = {});

  // At once.
  /// Loads the template when there is no such window yet. Dropped while that key is loading.
  void RealyOpenWin(const std::string& key, Layer layer, const Value& data, const WindowCallback& back,
                    const Value& openParam);
  /// Opens an object that the caller has made, unless a window of that key exists: that one is opened instead.
  void RealyOpenWin(Handle<SceneObject> gameObj, const std::string& key, Layer layer, const Value& data,
                    const Value& openParam);
  void RealyCloseWin(const std::string& key, bool rightNowKill = false, const Value& closeParam = {});
  /// Closes every window of the layer but those named, and gives them.
  WindowList CloseWinType(Layer layer, const Keys& extraArray);
  void ShowWin(const std::string& key, const Value& param = {});
  void HideWin(const std::string& key, const Value& param = {});

  void updateAllWin(std::string_view updateType, const Value& obj) const;
  void UpdateOneWins(int winUpdateId, int cmd, const Value& obj) const;

  /// Disposes the closed windows that are due. Unless forced, it waits for a later call while atlases are loading.
  void CheckDispose(bool force = false);
  /// Disposes it, open or not. A second call does nothing.
  void KillWin(Windows& window);
  /// Drops the queue and the loads under way, and closes and disposes every window.
  void KillAllWin();

  /// Open or closed; empty when there is none.
  Handle<Windows> GetWin(std::string_view key) const;
  bool HasInstance(std::string_view key) const { return static_cast<bool>(GetWin(key)); }
  /// Whether the window is on screen, loading, or named by any queued operation.
  bool isWindowShowing(const std::string& key) const;
  /// Whether the layer has a window on screen or on its way, other than those named.
  bool HasWinOpenInLayer(Layer layer, const Keys& exceptList) const;
  bool WinIsTopInLayer(std::string_view key) const;
  /// Without those named; with `onlyOpening`, only those on screen.
  WindowList GetWindowsByLayer(Layer layer, const Keys& extraArray, bool onlyOpening = false) const;
  /// Whether any of these windows is open.
  bool CheckHasViewShow(const Keys& keys) const;
  /// Whether such a window stands on the blurred backdrop.
  bool CheckNeedWindowBg(std::string_view key, Layer layer) const;

  /// The backdrop sets it when a full-screen window covers the scene.
  bool closeCamera = false;

 private:
  struct Load {
    WindowsOperData request;
    /// Held by the loader's callback.
    std::weak_ptr<const std::string> pendingKey;
  };

  /// A snapshot, in the order of registration, so that hooks may add and remove windows.
  WindowList AllWindows() const;

  void LoadWinComplete(const Value& loaded, const std::string& key);
  /// The loader drops its callback unanswered for an unknown path or a failed download. That counts as a null result.
  void FailAbandonedLoad();
  void Register(Windows& window, const std::string& key, Layer layer);
  void OpenNew(Windows& window, const WindowsOperData& request);
  void OpenExisting(Windows& window, const WindowsOperData& request);
  void Activate(Windows& window, const WindowsOperData& request);
  void CloseWinDelayControl(const std::string& key, const Value& closeParam);
  void Close(Windows& window, bool rightNowKill, const Value& closeParam);
  void StopLoading(const std::string& key);
  void FreezeFor(float seconds);
  void FreezeAfterOpen(const Windows& window, Layer layer);
  void SortActiveWin(Layer layer) const;

  /// By serial number, from registration to disposal.
  OrderedMap<int, Handle<Windows>> _winDepot;
  /// The opens whose templates are loading, by key. They are kept here, since a load that was stopped may still
  /// deliver, and must then serve the open that came after it.
  std::unordered_map<std::string, Load> _loadingSn;
  std::deque<WindowsOperData> _openList;
  /// An open that has been announced, and is carried out in the next frame.
  std::optional<WindowsOperData> _nextFrameOpen;
  /// The queue waits until this unscaled time.
  float _forzenTime = 0;
};

}  // namespace motte
