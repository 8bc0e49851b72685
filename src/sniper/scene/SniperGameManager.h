#pragma once

#include <optional>

#include "host/core/Log.h"
#include "host/core/OrderedMap.h"
#include "host/scene/Component.h"
#include "host/scene/Scenes.h"
#include "resources/bundles/AssetFetch.h"
#include "sniper/pool/ObjectPool.h"

namespace motte::inline host {
class LuaTable;
}  // namespace motte::inline host

namespace motte {

/// The sniper mode's kept singleton, on an object of the sniper scene. It builds the node tree under which the mode's
/// objects live ("RuntimeObjsNode" with "RuntimeUINode", and "RuntimeBattleNode" during a battle), preloads and caches
/// assets, places objects into the battle node through the object pool, whose loader it is, and keeps the mode's one
/// save string. A copy that arrives with a later load of the scene removes itself. Main thread only, but for the log
/// mirror.
class SniperGameManager : public Component, public ILoadT<Value> {
 public:
  static constexpr std::string_view kResourceRoot = "Assets/ResourcesData/";
  static constexpr std::string_view kSceneMark = "SniperScene";
  static constexpr std::string_view kHomeView = "Scenes/Sniper/UI/Panels/HomePanel.prefab";
  static constexpr int kFrameRate = 60;

  /// The live manager.
  static inline Handle<SniperGameManager> Instance;

  /// Opens the home view.
  void GoHome() const;
  /// Switches the sound listeners off for a battle, whose content brings its own, and on again after it; then
  /// releases the battle node, and in a battle makes a new one.
  void EnterOrExitBattle(bool goBattle);

  /// Loads the asset into the cache under the path as given, and hands it to the callback. A path that holds ".mp3",
  /// that is cached, or whose load was asked for already is not loaded again: the callback gets none at once.
  void AssetsPreloadAndCache(const std::string& path, const AssetCallback& callback, const Value& parm);
  /// Releases the asset in the resource manager, and forgets it and its load.
  void AssetsAndCacheUnload(const std::string& path);

  /// Places nothing.
  Handle<SceneObject> LoadResIntoUINode(const std::string& path) const;
  /// Destroys at once the UI-node object registered for "Scenes/Sniper/" + path + ".prefab". False when there is none.
  bool ReleaseResFromUINode(const std::string& path);
  void ReleaseAllUINodeRes();

  /// Places an object, from the pool or copied, under the battle node or the table's "parent", and gives it to the
  /// table's "loadCall". None, with an error line, when the table or its "path" is missing or nothing can be made.
  Value LoadResIntoBattleNode(const Ref<LuaTable>& parms);
  /// Does nothing.
  void LoadResIntoBattleNodeInRuntime(const Ref<LuaTable>& parms) const;
  /// Gives back and destroys every pooled object, then destroys the battle node with all still under it.
  void ReleaseBattleNode();
  /// Gives the object back to the pool. False when the pool did not hand it out.
  bool RecycleObj(const Handle<SceneObject>& obj);
  /// Gives back every handed-out object, then destroys the marked ones and every idle one.
  void RecycleAllObj();
  /// An empty object under the battle node, named by the table's "name", at its local "position".
  Handle<SceneObject> NewSceneObject(const Ref<LuaTable>& parms);

  Handle<Transform> GetUINode() const { return runtimeUINode; }
  /// None outside a battle.
  Handle<Transform> GetBattleNode() const { return runtimeBattleNode; }

  /// Stores the scripts' text in the save file.
  void SaveData(const std::string& data) const;
  /// The stored text; "{}" when nothing is stored.
  std::string ReadData() const;

  /// Runs a script's coroutine as a routine of the live manager: it resumes each frame, or when what it yields is over,
  /// until it ends. Throws `Error` without a manager.
  static void RunRoutine(const Ref<Callable>& routine);

  /// Copies of templates and meshes, each newly made; any other asset as it is cached. Only what a preload cached
  /// under its full path "Assets/ResourcesData/..." can be made.
  Value Instantiate(std::string key) override;
  void Release(const Value& item) override;

  /// The log mirror: one info line for each error or exception, on the main thread and on any thread.
  static void HandleException(std::string_view condition, std::string_view stackTrace, Log::Level type);
  static void HandleExceptionThreaded(std::string_view condition, std::string_view stackTrace, Log::Level type);

  /// "RuntimeObjsNode", under the manager's object: the root of the mode's objects.
  Handle<Transform> runtimeObjsNode;
  /// "RuntimeUINode", under that.
  Handle<Transform> runtimeUINode;
  /// "RuntimeBattleNode", under that too, during a battle only.
  Handle<Transform> runtimeBattleNode;
  /// Objects placed under the UI node, by their full resource path.
  OrderedMap<std::string, Handle<SceneObject>> uiNodeObjsDict;
  /// Preloaded assets, by the path as the preload was asked for.
  OrderedMap<std::string, Value> assetsCacheDict;
  /// Every path whose preload was started, until `AssetsAndCacheUnload`.
  std::vector<std::string> assetsCacheingList;
  /// The save file, under the persistent root.
  std::string dataFileName = "sniper.es3";

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void PopCall(const Value& obj) const;
  void FirstTimeInitCall(const Value& obj) const;
  void PushCall(const Value& obj, ObjectPool<Value>& pool) const;
  /// Gives the frame rate that the mode replaced back when a scene other than a sniper scene replaces it.
  void OnSceneEntered(const std::string& name, SceneMode mode);
  void ApplyFrameRate();
  void RestoreFrameRate();

  Handle<Transform> _goParent;
  /// The rate that the mode replaced, while its own applies.
  std::optional<int> _replacedFrameRate;
  Log::Subscription _logMirror;
};

}  // namespace motte
