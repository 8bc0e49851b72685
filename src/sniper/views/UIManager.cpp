/*
 * Opens and closes the sniper views. A path moves from `_opening`, while its template loads, to
 * `_uiDict`, once its copy is bound and initialised; a failure on the way leaves it in neither.
 * Both maps are keyed by the path exactly as the caller gave it, so a view must be closed with the
 * same string that opened it. The manager also fades its canvases in on creation and steers the
 * background camera and ambient light.
 */
#include "sniper/views/UIManager.h"

#include <fmt/format.h>

#include "host/canvas/CanvasGroup.h"
#include "host/canvas/CanvasImage.h"
#include "host/canvas/CanvasScaler.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/render/SceneLighting.h"
#include "host/scene/SceneObject.h"
#include "host/script/LuaTable.h"
#include "host/tween/Tweens.h"
#include "resources/loading/AssetManager.h"
#include "sniper/views/LuaBaseBehaviour.h"

namespace motte {
namespace {

constexpr Vector2 kReferenceResolution{640, 1136};
constexpr float kMatchWidthOrHeight = 0.364F;
/// Seconds.
constexpr float kFadeIn = 0.6F;

Handle<Transform> ChildOf(const Transform& parent, std::string_view name) { return parent.Find(name); }

/// The resource of a view's template: a path without an extension means the template of that name.
std::string TemplatePath(std::string_view path) {
  // The search for a dot starts at the last slash, so a dot in a folder name does not count:
  // "a.b/Shop" becomes "a.b/Shop.prefab", while "ui/Shop.prefab" stays as it is.
  const size_t slash = path.rfind('/');
  const bool hasExtension = path.find('.', slash == std::string_view::npos ? 0 : slash) != std::string_view::npos;
  return hasExtension ? std::string(path) : fmt::format("{}.prefab", path);
}

}  // namespace

void UIManager::ScaleViewCanvas() {
  const Handle<SceneObject> canvas = SceneObject::Find("UIManager/ViewCanvas");
  const Handle<CanvasScaler> scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
  if (!scaler) return Log::Error("The sniper scene has no canvas scaler on UIManager/ViewCanvas");
  scaler->referenceResolution = kReferenceResolution;
  scaler->matchWidthOrHeight = kMatchWidthOrHeight;
}

void UIManager::OnCreate() {
  // A duplicate leaves before it touches any state, and its `OnDestroy` spares `_instance`, which
  // belongs to the first manager.
  if (_instance && _instance.get() != this) return sceneObject().Destroy();
  _instance = this;
  _launchCanvas = ChildOf(transform(), "LaunchCanvas");
  _viewCanvas = ChildOf(transform(), "ViewCanvas");
  _bgCanvas = ChildOf(transform(), "BgCanvas");
  _bgCamera = ChildOf(transform(), "BgCamera");

  _canvasGroup = sceneObject().GetOrAddComponent<CanvasGroup>();
  _canvasGroup->alpha = 0;
  const Handle<CanvasGroup> group = _canvasGroup;
  // The closures hold a handle, so the getter can tell when the group is gone; it then reports 1,
  // the final alpha.
  Tweens::To([group] { return group ? Value(group->alpha) : Value(1.0F); },
             {group.get(), [group](const Value& alpha) { group->alpha = alpha.AsFloat(); }}, 1.0F, kFadeIn);
  sceneObject().KeepAcrossLoads();
}

void UIManager::OnDestroy() {
  _opening.clear();
  if (_instance.get() == this) _instance = nullptr;
}

std::string UIManager::ViewName(std::string_view path) {
  // The full path has a "/" in its root, and a "." in its extension after that.
  const std::string full = fmt::format("Assets/ResourcesData/{}.prefab", path);
  // "ui/Shop" gives "Shop". Only the last extension is cut, so "ui/Shop.prefab" gives
  // "Shop.prefab", and `LuaBaseBehaviour` strips the rest when it looks for the module.
  const size_t start = full.rfind('/') + 1;
  return full.substr(start, full.rfind('.') - start);
}

void UIManager::DropDeadRecord(const std::string& path) {
  const Handle<SceneObject>* view = _uiDict.Find(path);
  // The first test means that the path has no record, the second that its view is still alive;
  // only a record with a dead handle goes on.
  if (!view || *view) return;
  _uiDict.Remove(path);
  AssetManager::DestroyAsset(TemplatePath(path));
}

void UIManager::OpenView(const std::string& path, const Ref<LuaTable>& pams, const ViewCall& func) {
  Log::Info(">>> UIManager >> OpenView > path:" + path);
  DropDeadRecord(path);
  if (_uiDict.contains(path) || _opening.contains(path)) return;

  const std::string name = ViewName(path);
  Log::Info(fmt::format(">>> UIManager >> OpenView > path:{}, pams:{}, name:{}, UIRoot:{}", path,
                        pams ? pams->ToString() : "", name, _viewCanvas ? _viewCanvas->ToString() : ""));
  const Ref<Object> load = New<Object>();
  // Marked before the load is requested, so that the completion finds its mark however soon it
  // runs, and a second call for the path returns early.
  _opening.Add(path, load);
  AssetManager::LoadAsset(TemplatePath(path), {load.get(), [this, path, pams, func](const Value& asset, const Value&) {
                                                 OnViewLoaded(path, asset, pams, func);
                                               }});
}

void UIManager::OnViewLoaded(const std::string& path, const Value& asset, const Ref<LuaTable>& pams,
                             const ViewCall& func) {
  // The completion's owner goes with the mark, so it is held to the end of this call.
  const Ref<Object>* mark = _opening.Find(path);
  const Ref<Object> load = mark ? *mark : nullptr;
  // Cleared ahead of the checks below, so that a path whose opening fails can be tried again.
  _opening.Remove(path);
  const auto* original = asset.As<SceneObject>();
  if (!original) {
    Log::Error(fmt::format(">>> UIManager >> OpenView > {} is no template", path));
    return AssetManager::DestroyAsset(TemplatePath(path));
  }
  const Handle<SceneObject> view = SceneObject::Instantiate(*original, _viewCanvas);
  // The name must be set before the component is added, since binding picks the module by it.
  view->name = ViewName(path);
  const Handle<LuaBaseBehaviour> behaviour = view->AddComponent<LuaBaseBehaviour>();
  try {
    if (!behaviour || !behaviour->isBound()) throw Error("its module did not bind");
    behaviour->Init(pams);
  } catch (const std::exception& failure) {
    Log::Error(fmt::format(">>> UIManager >> OpenView > {} failed: {}", path, MessageAndTrace(failure)));
    // Keeps the module's "destroy" from running for a view that was never fully opened.
    if (behaviour) behaviour->destroy = nullptr;
    view->DestroyNow();
    return AssetManager::DestroyAsset(TemplatePath(path));
  }
  // Recorded before `func` runs, so that `func` can already close the view by its path.
  _uiDict.Add(path, view);
  func(view);
}

void UIManager::StopAndDestroy(SceneObject& view) {
  Tweens::Kill(Value(&view.transform()), false);
  if (const Handle<LuaBaseBehaviour> behaviour = view.GetComponent<LuaBaseBehaviour>()) return behaviour->Close();
  view.Destroy();
}

void UIManager::CloseView(const std::string& path, const Action& func) {
  Log::Info(">>> UIManager >> CloseView > path:" + path);
  _opening.Remove(path);
  DropDeadRecord(path);
  const Handle<SceneObject>* record = _uiDict.Find(path);
  if (!record) return;
  // Copied out of the register, because `func` may open or close views and so disturb the entry
  // that `record` points to. The view is still alive and registered while `func` runs.
  const Handle<SceneObject> view = *record;
  func();
  _uiDict.Remove(path);
  if (view) StopAndDestroy(*view);
  AssetManager::DestroyAsset(TemplatePath(path));
}

void UIManager::CloseAllView() {
  _opening.clear();
  // The register is emptied before the first view is destroyed, so a call that changes it
  // meanwhile does not disturb this loop.
  for (const auto& [path, view] : std::exchange(_uiDict, {})) {
    if (view) StopAndDestroy(*view);
  }
}

void UIManager::AddViewToBgCanvas(const Handle<Transform>& view) const { view->SetParent(_bgCanvas); }

void UIManager::AddViewToViewCanvas(const Handle<Transform>& view) const { view->SetParent(_viewCanvas); }

void UIManager::AddViewToLaunchCanvas(const Handle<Transform>& view) const {
  view->SetParent(_launchCanvas);
  view->SetLocalScale({1, 1, 1});
}

void UIManager::SetBgImage(const Ref<Sprite>& /*sprite*/) const {}

void UIManager::SetBgCameraTransformInfo(Vector3 position, Vector3 eulerAngles) const {
  _bgCamera->SetPosition(position);
  _bgCamera->SetEulerAngles(eulerAngles);
}

void UIManager::BgCameraAnim(Vector3 position, Vector3 eulerAngles, float time) const {
  Tweens::LocalMove(*_bgCamera, position, time)->SetEase(Ease::OutCubic);
  Tweens::LocalRotate(*_bgCamera, eulerAngles, time)->SetEase(Ease::OutCubic);
}

void UIManager::SetBgCameraActive(bool active) const { _bgCamera->sceneObject().SetActive(active); }

void UIManager::SetEnvironmentLightingSetting(bool set) const {
  if (!set) {
    // The flat colour is left as it was; only the mode decides whether it is used.
    SceneLighting::ambientMode = AmbientMode::Skybox;
    return;
  }
  SceneLighting::ambientMode = AmbientMode::Flat;
  // "#B4B4B4"
  SceneLighting::ambientSkyColor = {180 / 255.0F, 180 / 255.0F, 180 / 255.0F, 1};
}

void UIManager::Dispose() {
  _opening.clear();
  sceneObject().Destroy();
  // Cleared here without waiting for `OnDestroy`, so that `Instance` no longer gives this manager
  // once the call returns.
  if (_instance.get() == this) _instance = nullptr;
}

}  // namespace motte
