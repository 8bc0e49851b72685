#pragma once

#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "host/scene/SceneObject.h"
#include "lib/timers/TimerHandle.h"

namespace motte {

class UIPanel;

/// Base of every window: the component on the root of a window's template. `WinsManager` calls its virtual operations;
/// an override calls the base's first.
class Windows : public Component {
 public:
  /// Sent whenever a window opens, with the window's object as the instance.
  static constexpr std::string_view kOpenEvent = "WindowsOpenWins";

  /// Indexes the objects and the panels of the window.
  void InitWindow();
  /// Call it after adding or removing panels.
  void RefreshPanelList();
  /// Any object of the window by its name, as it was at creation; empty when there is none.
  Handle<SceneObject> getChild(std::string_view name) const;

  /// True from its open to its close.
  bool isAlive() const { return _isAlive; }
  void SetAliveTrue() { _isAlive = true; }
  bool isShow() const { return _isShow; }
  void RealShowWin();
  void RealHideWin();
  /// Whether the panel list has changed since the last `SortWin`.
  bool needReshDepth() const { return _needReshDepth; }

  /// Once, when it has been registered.
  virtual void InitWins() {}
  /// At every open, also of a window that is open.
  virtual void OpenWins(const Value& obj, const Value& openParam);
  /// After an open from the closed state, and when a closed window is shown.
  virtual void AddEvent() {}
  virtual void GUpdateWins(std::string_view /*updateType*/, const Value& /*data*/) {}
  virtual void UpdateWins(int /*winUpdateId*/, int /*cmd*/, const Value& /*data*/) {}
  virtual void ShowWin(const Value& /*param*/) { RealShowWin(); }
  virtual void HideWin(const Value& /*param*/) { RealHideWin(); }
  /// The close begins, in a window with a `delayClose`. `DelayRemoveComplete` follows after that time, unless the
  /// window is opened again first.
  virtual void DelayRemove(const Value& closeParam);
  virtual void DelayRemoveComplete(const Value& /*closeParam*/) {}
  /// At the close of an open window, before `Remove`.
  virtual void RemoveEvent() {}
  virtual void Remove(const Value& /*closeParam*/) { _isAlive = false; }
  /// Just before its object is destroyed.
  virtual void Dispose() { _delayCloseHandler->Cancel(); }
  /// Gives the root's panel that depth, and the others, in their present order, steps of 10 above it.
  virtual void SortWin(int depth);
  /// The language has changed.
  virtual void OnLocalize() {}
  // The framework calls neither of these two.
  virtual void OpenWinsEffectComplete() {}
  virtual void Recall() {}

  /// The window's objects by name. Of two with one name, the later in the tree.
  Ref<Hashtable> hash = New<Hashtable>();
  Ref<List<Handle<UIPanel>>> panelList;
  /// The id under which targeted updates reach it.
  int winUpdateId = -1;
  /// The root of its layer.
  Handle<SceneObject> layerType;
  /// Its key: the resource path of its template.
  std::string winName;
  /// Its serial number.
  int winId = 0;
  /// When it was last opened or shown, in unscaled seconds; 0 while closed.
  double activeTime = 0;
  /// When it was last closed, in milliseconds of the server clock.
  double removeTime = 0;
  /// How many milliseconds it is kept for reuse once closed; -1 for ever.
  double keepTime = 300'000;
  /// How many seconds the manager's queue waits after it opens on the UI or TOP_UI layer.
  float openForzen = 0.25F;
  /// Seconds from the beginning of its close to the close itself.
  float delayClose = 0;
  int winDepth = 0;

 protected:
  void OnCreate() override { InitWindow(); }

 private:
  friend class WinsManager;

  Ref<TimerHandle> _delayCloseHandler = New<TimerHandle>();
  bool _needReshDepth = true;
  bool _isShow = true;
  bool _isAlive = false;
  /// Closed with the kill flag. A `removeTime` of 0 cannot tell that while the server clock itself reads 0.
  bool _isKilled = false;
  bool _isDisposed = false;
};

}  // namespace motte
