#pragma once

#include <map>

#include "ui/toolkit/events/UICamera.h"

namespace motte {

/// The state behind `UICamera`, which all cameras share: what each pointer holds, what is hovered and what is selected.
class UIEventRouter {
 public:
  struct Pointer : UITouch {
    /// The one that saw the press.
    Handle<UICamera> camera;
    Handle<SceneObject> draggedOver;
    bool isDown = false;
    bool canClick = false;
  };

  static UIEventRouter& instance() { return Singleton<UIEventRouter>(); }

  /// Delivers this frame's events by that camera's settings. Only the first call of a frame does anything.
  void Update(const UICamera& settings);
  void Select(Handle<SceneObject> object);

  /// The pointer whose events are being delivered, or null.
  Pointer* current() const { return _current; }
  Handle<SceneObject> hovered() const { return _hovered; }
  Handle<SceneObject> selected() const { return _selected; }
  Vector3 lastWorldPosition() const { return _lastWorldPosition; }

 private:
  void UpdateMouse(const UICamera& settings);
  void UpdateFingers(const UICamera& settings);
  /// Moves the pointer, and gives the camera that found something under it.
  Handle<UICamera> Move(Pointer& pointer, Vector2 position);
  void Press(Pointer& pointer, Handle<UICamera> camera);
  void Drag(Pointer& pointer, const UICamera& settings);
  void Release(Pointer& pointer, bool isCanceled);
  void Click(Handle<SceneObject> object);
  void Hover(Handle<SceneObject> object);
  /// Hides the tool tip, and starts the wait for that of the object.
  void AwaitTooltip(Handle<SceneObject> object);

  int64_t _frame = -1;
  Pointer _mouse;
  std::map<int, Pointer> _fingers;
  Pointer* _current = nullptr;
  Handle<SceneObject> _hovered, _selected, _lastClicked, _tooltipOwner;
  Vector3 _lastWorldPosition;
  float _lastClickTime = 0;
  float _restingSince = 0;
  bool _isTooltipShown = false;
};

}  // namespace motte
