/*
 * Runs the sniper mode's single manager: its node tree, asset cache, battle objects, frame rate
 * and save text. Preloading fills the cache, and Instantiate, which the object pool calls as its
 * loader, only reads that cache, so a preload has to finish before an object can be made.
 * LoadResIntoBattleNode leaves the wanted parent in a shared field that PopCall reads when the
 * pool hands an object out, and PushCall later moves the object back under the pool's parent.
 * Leaving a battle empties the pool before the battle node goes.
 */
#include "sniper/scene/SniperGameManager.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/core/Thread.h"
#include "host/media/sound/SoundListener.h"
#include "host/render/Mesh.h"
#include "host/render/Screen.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/Resuming.h"
#include "host/scene/SceneObject.h"
#include "host/script/LuaTable.h"
#include "lib/storage/SaveFile.h"
#include "resources/loading/AssetManager.h"
#include "sniper/components/GlobalVariable.h"
#include "sniper/pool/ObjectPoolManager.h"
#include "sniper/views/FpsCommonMono.h"
#include "sniper/views/UIManager.h"

namespace motte {
namespace {

constexpr std::string_view kSaveKey = "data", kEmptySave = "{}";

std::string FullPath(std::string_view key) {
  // The root may stand anywhere in the key. "UI/A.prefab" becomes
  // "Assets/ResourcesData/UI/A.prefab", while a key that already holds the root stays as it is.
  return Text::Contains(key, SniperGameManager::kResourceRoot)
             ? std::string(key)
             : fmt::format("{}{}", SniperGameManager::kResourceRoot, key);
}

// Callers test the result, since pooled values can also be meshes or other assets.
Handle<SceneObject> SceneObjectOf(const Value& obj) { return obj.As<SceneObject>(); }

Handle<Transform> MakeNode(std::string name, Handle<Transform> parent) {
  return &SceneObject::Create(std::move(name), parent)->transform();
}

void SetSoundListenersEnabled(bool enabled) {
  for (const Handle<SoundListener>& listener : SceneObject::FindComponents<SoundListener>()) {
    if (listener) listener->SetEnabled(enabled);
  }
}

/// A boolean of a table, or `absent` for a missing one.
bool FlagOr(const Value& value, bool absent) {
  // A value that holds no boolean counts as missing too.
  const bool* flag = value.If<bool>();
  return flag ? *flag : absent;
}

/// The pool's hook that calls the manager's method for as long as the manager lives.
template <class... Args>
auto WhileAlive(SniperGameManager* manager, void (SniperGameManager::*hook)(Args...) const) {
  return [self = Handle<SniperGameManager>(manager), hook](Args... arguments) {
    if (self) (self.get()->*hook)(arguments...);
  };
}

// Warnings and info lines do not count as failures, which also keeps the mirror from answering its
// own info lines.
bool IsFailure(Log::Level type) { return type == Log::Level::Error || type == Log::Level::Exception; }

}  // namespace

void SniperGameManager::OnCreate() {
  // A second manager leaves before it touches the pool, the nodes or the scene event, so the live
  // one keeps its hooks and state.
  if (Instance && Instance.get() != this) return sceneObject().Destroy();

  ObjectPoolManager::Instance().Init(Handle<Object>(this), WhileAlive(this, &SniperGameManager::PopCall),
                                     WhileAlive(this, &SniperGameManager::FirstTimeInitCall),
                                     WhileAlive(this, &SniperGameManager::PushCall));
  Instance = this;

  // The UI node needs the objects node as its parent, so this one is made first. Both hang below
  // the manager's object and therefore outlast scene loads together with it.
  runtimeObjsNode = MakeNode("RuntimeObjsNode", transform());
  runtimeUINode = MakeNode("RuntimeUINode", runtimeObjsNode);
  uiNodeObjsDict.clear();
  sceneObject().KeepAcrossLoads();
  UIManager::ScaleViewCanvas();
  GlobalVariable::SceneMode = 1;
  Scenes::entered().Add({this, &SniperGameManager::OnSceneEntered});
}

void SniperGameManager::OnFirstFrame() {
  ApplyFrameRate();
  Screen::SetNeverSleeps(true);
  _logMirror = Log::Listen([](Log::Level level, std::string_view message, std::string_view trace) {
    // A failure on the main thread is mirrored twice, once by each handler; on another thread only
    // the threaded handler writes.
    if (MainThread::IsCurrent()) HandleException(message, trace, level);
    HandleExceptionThreaded(message, trace, level);
  });
}

void SniperGameManager::OnDestroy() {
  _logMirror.reset();
  RestoreFrameRate();
  // The test matters for a duplicate that destroys itself: it must not clear the handle to the
  // live manager.
  if (Instance.get() == this) Instance = nullptr;
}

void SniperGameManager::OnSceneEntered(const std::string& name, SceneMode mode) {
  // A scene added beside the open ones leaves the frame rate alone.
  if (mode != SceneMode::Single) return;
  Text::Contains(name, kSceneMark) ? ApplyFrameRate() : RestoreFrameRate();
}

void SniperGameManager::ApplyFrameRate() {
  // Only the first call stores the old rate; a later one would store the mode's own 60. With 30
  // before, two calls keep 30, and RestoreFrameRate sets 30 again.
  if (!_replacedFrameRate) _replacedFrameRate = FrameLoop::targetFrameRate();
  FrameLoop::SetTargetFrameRate(kFrameRate);
}

void SniperGameManager::RestoreFrameRate() {
  // The exchange empties the stored rate, so a second restore does nothing and the next
  // ApplyFrameRate reads a fresh one.
  if (_replacedFrameRate) FrameLoop::SetTargetFrameRate(*std::exchange(_replacedFrameRate, std::nullopt));
}

void SniperGameManager::HandleException(std::string_view condition, std::string_view stackTrace, Log::Level type) {
  if (!IsFailure(type)) return;
  Log::Info(fmt::format("GameManager, HandleException condition = {}, stackTrace = {}", condition, stackTrace));
}

void SniperGameManager::HandleExceptionThreaded(std::string_view condition, std::string_view stackTrace,
                                                Log::Level type) {
  if (!IsFailure(type)) return;
  Log::Info(fmt::format("GameManager, HandleExceptionThreaded condition = {}, stackTrace = {}", condition, stackTrace));
}

void SniperGameManager::GoHome() const {
  if (const Handle<UIManager> views = UIManager::Instance()) views->OpenView(std::string(kHomeView), nullptr, {});
}

void SniperGameManager::EnterOrExitBattle(bool goBattle) {
  SetSoundListenersEnabled(!goBattle);
  // The old node goes first in both directions, so entering a battle twice in a row does not leave
  // two battle nodes.
  ReleaseBattleNode();
  if (goBattle) runtimeBattleNode = MakeNode("RuntimeBattleNode", runtimeObjsNode);
}

void SniperGameManager::AssetsPreloadAndCache(const std::string& path, const AssetCallback& callback,
                                              const Value& parm) {
  // The list holds paths whose load is still running as well as finished ones, so a second request
  // during a load does not start another.
  const bool asked = std::find(assetsCacheingList.begin(), assetsCacheingList.end(), path) != assetsCacheingList.end();
  if (Text::Contains(path, ".mp3") || asked || assetsCacheDict.contains(path)) return callback(nullptr, parm);

  assetsCacheingList.push_back(path);
  AssetManager::LoadAsset(path,
                          {this,
                           [this, path, callback](const Value& asset, const Value& given) {
                             // Cached before the callback runs, so that the callback can already
                             // instantiate the asset.
                             assetsCacheDict.Add(path, asset);
                             callback(asset, given);
                           }},
                          parm);
}

void SniperGameManager::AssetsAndCacheUnload(const std::string& path) {
  AssetManager::DestroyAsset(path);
  assetsCacheDict.Remove(path);
  std::erase(assetsCacheingList, path);
}

Handle<SceneObject> SniperGameManager::LoadResIntoUINode(const std::string& /*path*/) const { return nullptr; }

bool SniperGameManager::ReleaseResFromUINode(const std::string& path) {
  // For "UI/A" the key is "Assets/ResourcesData/Scenes/Sniper/UI/A.prefab".
  const std::string key = fmt::format("{}Scenes/Sniper/{}.prefab", kResourceRoot, path);
  const Handle<SceneObject>* placed = uiNodeObjsDict.Find(key);
  if (!placed || !*placed) return false;
  (*placed)->DestroyNow();
  uiNodeObjsDict.Remove(key);
  return true;
}

void SniperGameManager::ReleaseAllUINodeRes() {
  // The dictionary is emptied before the first object is destroyed; the loop walks the entries
  // taken out of it.
  for (const auto& [key, placed] : std::exchange(uiNodeObjsDict, {})) {
    if (placed) placed->DestroyNow();
  }
}

Value SniperGameManager::LoadResIntoBattleNode(const Ref<LuaTable>& parms) {
  if (!parms) {
    Log::Error(">>> LoadResIntoBattleNode -> params is null.");
    return {};
  }
  const Value path = parms->Get("path");
  if (!path.isText() || path.AsText().empty()) {
    Log::Error(">>> LoadResIntoBattleNode -> path is null or empty.");
    return {};
  }
  const Value parent = parms->Get("parent");
  // Set before the pool is asked, because PopCall reads this field to place the object it hands
  // out.
  _goParent = parent.isNone() ? runtimeBattleNode : Handle<Transform>(parent.As<Transform>());

  const bool beforehandRelease = FlagOr(parms->Get("releaseAfterExitBattle"), false);
  // A missing "loadByPool" means the pool is used. Only an explicit false makes a copy outside it,
  // which RecycleAllObj does not reach and which goes with its parent node.
  const Value obj = FlagOr(parms->Get("loadByPool"), true)
                        ? ObjectPoolManager::Instance().Pop(path.AsText(), beforehandRelease)
                        : Instantiate(path.AsText());

  if (const Handle<SceneObject> placed = SceneObjectOf(obj)) {
    // PopCall does not run for a copy made outside the pool, so the parent is set here for both
    // ways.
    placed->transform().SetParent(_goParent);
    // Without a Vector3 the object keeps the local position it has after the change of parent; the
    // rotation below follows the same rule.
    if (const Value position = parms->Get("position"); position.If<Vector3>()) {
      placed->transform().SetLocalPosition(*position.If<Vector3>());
    }
    if (const Value rotation = parms->Get("rotation"); rotation.If<Quaternion>()) {
      placed->transform().SetLocalRotation(*rotation.If<Quaternion>());
    }
  }
  const Value loadCall = parms->Get("loadCall");
  // Called last, when the object is in place, and also when nothing could be made, so the script's
  // function has to expect none.
  if (auto* const call = loadCall.As<Callable>()) call->Call(obj);
  return obj;
}

void SniperGameManager::LoadResIntoBattleNodeInRuntime(const Ref<LuaTable>& /*parms*/) const {}

void SniperGameManager::ReleaseBattleNode() {
  if (!runtimeBattleNode) return;
  // Pooled objects in use hang under the battle node. They go back to the pool first, or
  // destroying the node would take them along while the pool still counts them as handed out.
  RecycleAllObj();
  runtimeBattleNode->sceneObject().DestroyNow();
  runtimeBattleNode = nullptr;
}

bool SniperGameManager::RecycleObj(const Handle<SceneObject>& obj) { return ObjectPoolManager::Instance().Push(obj); }

void SniperGameManager::RecycleAllObj() {
  ObjectPoolManager& pool = ObjectPoolManager::Instance();
  pool.PushAll();
  pool.ReleaseBeforehand();
  pool.ReleaseAll();
}

Handle<SceneObject> SniperGameManager::NewSceneObject(const Ref<LuaTable>& parms) {
  // A null table is accepted: the object then has an empty name and the default position.
  const Value name = parms ? parms->Get("name") : Value();
  const Value position = parms ? parms->Get("position") : Value();
  const Handle<SceneObject> made = SceneObject::Create(name.isText() ? name.AsText() : "", runtimeBattleNode);
  made->transform().SetLocalPosition(position.If<Vector3>() ? *position.If<Vector3>() : Vector3{});
  return made;
}

void SniperGameManager::SaveData(const std::string& data) const { SaveFile(dataFileName).Save(kSaveKey, data); }

std::string SniperGameManager::ReadData() const { return SaveFile(dataFileName).Load(kSaveKey, kEmptySave); }

void SniperGameManager::RunRoutine(const Ref<Callable>& routine) {
  if (!Instance) throw Error("There is no SniperGameManager to run the routine");
  Instance->StartRoutine(Resuming(routine));
}

Value SniperGameManager::Instantiate(std::string key) {
  // Looks only in the cache and starts no load; a missing asset gives an error line and none.
  const Value* cached = assetsCacheDict.Find(FullPath(key));
  if (!cached) {
    Log::Error("SniperGameManager -> Instantiate: Asset load failed, key:" + key);
    return {};
  }
  if (const auto* original = cached->As<SceneObject>()) {
    const Handle<SceneObject> copy = SceneObject::Instantiate(*original);
    // The copy starts from a neutral transform, whatever the template holds, before a caller sets
    // its parent and place.
    copy->transform().SetPosition({});
    copy->transform().SetEulerAngles({});
    copy->transform().SetLocalScale({1, 1, 1});
    return copy;
  }
  if (const auto* mesh = cached->As<Mesh>()) return mesh->Copy();
  // Other assets are not copied: every caller shares the cached one, and Release leaves it alone.
  return *cached;
}

void SniperGameManager::Release(const Value& item) {
  // Only the copies that Instantiate made are the pool's to destroy; a cached asset stays for the next use.
  if (const Handle<SceneObject> copy = SceneObjectOf(item)) return copy->Destroy();
  if (auto* const mesh = item.As<Mesh>()) mesh->Unload();
}

void SniperGameManager::PopCall(const Value& obj) const {
  const Handle<SceneObject> taken = SceneObjectOf(obj);
  if (!taken) return;
  // The parent is set before activation, so an object that PushCall switched off comes on already
  // in its new place.
  taken->transform().SetParent(_goParent);
  taken->SetActive(true);
}

void SniperGameManager::FirstTimeInitCall(const Value& /*obj*/) const {}

void SniperGameManager::PushCall(const Value& obj, ObjectPool<Value>& pool) const {
  const Handle<SceneObject> given = SceneObjectOf(obj);
  if (!given) return;
  for (const Handle<FpsCommonMono>& mono : given->GetComponentsInChildren<FpsCommonMono>()) {
    // This has to come before the object is switched off below: on an inactive object
    // isActiveAndEnabled is false, and no component would be cleared.
    if (mono && mono->isActiveAndEnabled() && mono->ClearWhenRecycle()) mono->DestroyNow();
  }
  given->transform().SetParent(pool.GetParent());
  given->SetActive(false);
}

}  // namespace motte
