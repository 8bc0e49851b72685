/*
 * Registers the sniper manager for scripts: its singleton, its methods and part of its state. The
 * names given here are what scripts look up, so renaming a C++ member does not change them, while
 * changing a string does.
 */
#include "host/core/Describe.h"
#include "host/script/LuaTable.h"
#include "sniper/scene/SniperGameManager.h"

namespace motte {

void DescribeSniperScene(Types& types) {
  using Manager = SniperGameManager;
  // Instance can be read and also replaced from scripts. The defaults after AssetsPreloadAndCache
  // belong to its last two parameters, so a script may pass the path alone. The list of requested
  // paths has a getter only, which returns a copy: changing that copy does not affect which loads
  // are skipped. Release and the two dictionaries are not registered.
  types.Class<Manager, Component>("Vantrel_Core.SniperGameManager")
      .StaticProperty(
          "Instance", [] { return Manager::Instance; }, [](Handle<Manager> instance) { Manager::Instance = instance; })
      .Method("GoHome", &Manager::GoHome)
      .Method("EnterOrExitBattle", &Manager::EnterOrExitBattle)
      .Method("AssetsPreloadAndCache", &Manager::AssetsPreloadAndCache)
      .Defaults(AssetCallback(), Value())
      .Method("AssetsAndCacheUnload", &Manager::AssetsAndCacheUnload)
      .Method("LoadResIntoUINode", &Manager::LoadResIntoUINode)
      .Method("ReleaseResFromUINode", &Manager::ReleaseResFromUINode)
      .Method("ReleaseAllUINodeRes", &Manager::ReleaseAllUINodeRes)
      .Method("LoadResIntoBattleNode", &Manager::LoadResIntoBattleNode)
      .Method("LoadResIntoBattleNodeInRuntime", &Manager::LoadResIntoBattleNodeInRuntime)
      .Method("ReleaseBattleNode", &Manager::ReleaseBattleNode)
      .Method("RecycleObj", &Manager::RecycleObj)
      .Method("RecycleAllObj", &Manager::RecycleAllObj)
      .Method("NewSceneObject", &Manager::NewSceneObject)
      .Method("GetUINode", &Manager::GetUINode)
      .Method("GetBattleNode", &Manager::GetBattleNode)
      .Method("SaveData", &Manager::SaveData)
      .Method("ReadData", &Manager::ReadData)
      .StaticMethod("RunRoutine", &Manager::RunRoutine)
      .Method("Instantiate", &Manager::Instantiate)
      .Field("runtimeObjsNode", &Manager::runtimeObjsNode)
      .Field("runtimeUINode", &Manager::runtimeUINode)
      .Field("runtimeBattleNode", &Manager::runtimeBattleNode)
      .Property("assetsCacheingList", [](const Manager& manager) { return manager.assetsCacheingList; })
      .Field("dataFileName", &Manager::dataFileName);
}

}  // namespace motte
