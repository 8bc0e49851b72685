#pragma once

#include "host/core/Callback.h"
#include "host/core/OrderedMap.h"
#include "host/scene/Component.h"

namespace motte::inline host {
class CanvasGroup;
class CanvasImage;
class LuaTable;
class Sprite;
}  // namespace motte::inline host

namespace motte {

/// The sniper mode's view manager, on the root object "UIManager" of the sniper scene, which survives scene loads. It
/// opens views by resource path, each a copy of a template under the view canvas bound to its script module, keeps the
/// register of open views, and drives the background camera. A copy that arrives with a later load removes itself.
/// Main thread only.
class UIManager : public Component {
 public:
  using ViewCall = Callback<void(Handle<SceneObject>)>;

  static Handle<UIManager> Instance() { return _instance; }

  /// Loads the template at `path` and opens a copy of it, named after the path's last part, under the view canvas;
  /// `func` then gets the view. Nothing happens while the path is open or loading. A template that is not one, or a
  /// view that cannot bind its module, is dropped with an error line. A path without an extension names a ".prefab".
  void OpenView(const std::string& path, const Ref<LuaTable>& pams, const ViewCall& func);
  /// Calls `func`, destroys the view and releases its asset. A view that is still loading never opens; `func` is then
  /// not called, nor when the path is not open.
  void CloseView(const std::string& path, const Action& func);
  /// Destroys every open view and stops every load. The assets stay loaded.
  void CloseAllView();
  /// Keeps the transform's world placement.
  void AddViewToBgCanvas(const Handle<Transform>& view) const;
  /// Keeps the transform's world placement.
  void AddViewToViewCanvas(const Handle<Transform>& view) const;
  /// Sets its local scale to 1.
  void AddViewToLaunchCanvas(const Handle<Transform>& view) const;
  /// Does nothing.
  void SetBgImage(const Ref<Sprite>& sprite) const;
  /// The background camera's world position and Euler angles, in degrees.
  void SetBgCameraTransformInfo(Vector3 position, Vector3 eulerAngles) const;
  /// Eases the background camera's local position and rotation there over `time` seconds, out-cubic; the rotation
  /// takes the shortest way.
  void BgCameraAnim(Vector3 position, Vector3 eulerAngles, float time) const;
  /// Switches the background camera's object on or off.
  void SetBgCameraActive(bool active) const;
  /// True: a flat ambient light of grey 180 of 255; false: the ambient light of the skybox.
  void SetEnvironmentLightingSetting(bool set) const;
  /// The canvas "ViewCanvas", under which views open.
  Handle<Transform> GetViewCanvas() const { return _viewCanvas; }
  /// Destroys the manager's object, with every view, and stops every load.
  void Dispose();

  /// Fits the canvas "UIManager/ViewCanvas" to the sniper's reference screen of 640 x 1136 units.
  static void ScaleViewCanvas();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  /// The object name of a path's view.
  static std::string ViewName(std::string_view path);
  void OnViewLoaded(const std::string& path, const Value& asset, const Ref<LuaTable>& pams, const ViewCall& func);
  /// Forgets a record whose view was destroyed by other means, and releases its asset.
  void DropDeadRecord(const std::string& path);
  static void StopAndDestroy(SceneObject& view);

  static inline Handle<UIManager> _instance;
  /// The open views, by the path given to `OpenView`.
  OrderedMap<std::string, Handle<SceneObject>> _uiDict;
  /// The paths that are loading, each with the owner of its load's completion: dropping it cancels the load.
  OrderedMap<std::string, Ref<Object>> _opening;
  Handle<Transform> _launchCanvas, _viewCanvas, _bgCanvas, _bgCamera;
  Handle<CanvasImage> _bgImage;
  Handle<CanvasGroup> _canvasGroup;
};

}  // namespace motte
