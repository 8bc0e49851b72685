#pragma once

#include "ui/windows/Windows.h"

namespace motte {

class UIRect;

/// The window that pins UI objects to points of the 3D scene.
class HUDWindow : public Windows {
 public:
  using UpdateFun = Callback<void(const Value& parm)>;

  /// The one that was created last.
  static inline Handle<HUDWindow> instance;

  /// Takes `ui` under this window and activates it. Unless `ingoreScale`, it shrinks with its distance.
  void AddHudUi(SceneObject& ui, Handle<Transform> bindObj, bool ingoreScale = false);
  /// Fades a widget or panel of a pinned object out over `smoothDistance`, up to `distance` from the camera.
  void SetHudUiAlphaDistance(SceneObject& ui, const Value& alphaObj, float distance, float smoothDistance);
  /// Called in every frame in which `ui` is pinned.
  void AddHudUpdate(SceneObject& ui, UpdateFun updateFun, Value parm);
  void RemoveHudUpdate(Handle<SceneObject> ui) { _hudUpdateDic.erase(ui); }
  /// Unpins the object, and hides or else destroys it. A hidden one keeps its callback.
  void RemoveHudUi(Handle<SceneObject> ui, bool isHide);
  /// Unpins the object, and moves it out of sight.
  void RemoveBind(SceneObject& ui);

  /// An object that cannot be placed is unpinned and hidden at the end of the frame's pass.
  void LayoutUI(Handle<SceneObject> ui, Handle<Transform> bindObj, bool ingoreScale = false);
  void MoveToTargetPos(SceneObject& srcObj, Vector3 targetPos) const;

  /// The camera distance at which an object has the scale 1.
  float distanceScaleParm = 8;
  float uiScale = 1;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  struct Pin {
    Handle<Transform> bindObj;
    bool ingoreScale = false;
    Handle<UIRect> alphaObj;
    float alphaDistance = 0;
    float alphaSmoothDistance = 0;
  };
  struct FrameCall {
    UpdateFun updateFun;
    Value parm;
  };

  OrderedMap<Handle<SceneObject>, Pin> _hudUiDic;
  std::unordered_map<Handle<SceneObject>, FrameCall> _hudUpdateDic;
  std::vector<Handle<SceneObject>> _exceptionKey;
};

}  // namespace motte
