/*
 * Follows the SniperGameManager from the scene that brings it up, through battles, to the soft
 * restart that takes it down. SniperSceneLoading holds the function to call once the sniper scene
 * is in. The manager then caches assets by path, the ObjectPoolManager hands out and takes back
 * copies of them, and EnterOrExitBattle makes and removes the node under which they are placed.
 * The manager is a static instance that outlives scene loads, and every test but the first reaches
 * it through Enter(). An asset has to be preloaded, and frames have to pass, before a copy of it
 * can be placed.
 */
#include <thread>

#include "app/boot/GameManager.h"
#include "host/assets/SceneLoader.h"
#include "host/canvas/CanvasScaler.h"
#include "host/media/sound/SoundListener.h"
#include "host/render/Mesh.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "lib/storage/SaveFile.h"
#include "sniper/SniperGame.h"
#include "sniper/components/GlobalVariable.h"
#include "sniper/pool/ObjectPoolManager.h"
#include "sniper/scene/SniperGameManager.h"
#include "sniper/scene/SniperSceneLoading.h"
#include "sniper/views/UIManager.h"

namespace motte::test {
namespace {

// The members lua and log that the tests use come from SniperGame.
class SniperGameManagerTest : public SniperGame {
 protected:
  /// Enters the sniper scene and runs its first frame.
  Handle<SniperGameManager> Enter() {
    OpenSceneBundles();
    SniperSceneLoading::LoadSniperScene("SniperScene", [] {});
    // The load does not finish inside the call, so the instance is read only after frames have
    // run.
    RunFrames(2);
    return SniperGameManager::Instance;
  }
};

TEST_F(SniperGameManagerTest, TheSceneLoadedCallbackWaitsForASniperSceneAndRunsOnce) {
  OpenSceneBundles();
  int called = 0;
  // Three loads are queued before any frame runs: the city, then the sniper scene twice. The
  // second request replaces the function of the first, so the count is 10. Running both functions
  // would give 11, the first alone 1, and the latest once per sniper scene 20.
  SceneLoader::Load("City", SceneMode::Single);
  SniperSceneLoading::LoadSniperScene("SniperScene", [&] { ++called; });
  SniperSceneLoading::LoadSniperScene("SniperScene", [&] { called += 10; });
  EXPECT_TRUE(SniperSceneLoading::isWaiting());
  RunFrames(3);
  // The city came first and changed nothing; then one call of the latest function, although the scene came twice.
  EXPECT_EQ(called, 10);
  EXPECT_FALSE(SniperSceneLoading::isWaiting());

  // The second copy of the scene removed itself: one manager and one view root, with one node tree.
  EXPECT_EQ(SceneObject::FindComponents<SniperGameManager>().size(), 1U);
  EXPECT_EQ(SceneObject::FindComponents<UIManager>().size(), 1U);
  // The one child is the RuntimeObjsNode; a second would mean that the nodes had been built twice.
  EXPECT_EQ(SniperGameManager::Instance->transform().childCount(), 1);
}

TEST_F(SniperGameManagerTest, BuildsItsNodesAndSettingsAndKeepsThemAcrossLoads) {
  // A rate other than the sniper's own 60, so that the later check can tell whether the old one
  // came back.
  FrameLoop::SetTargetFrameRate(30);
  const Handle<SniperGameManager> manager = Enter();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->runtimeObjsNode->parent(), Handle<Transform>(manager->transform()));
  EXPECT_EQ(manager->runtimeObjsNode->sceneObject().name, "RuntimeObjsNode");
  EXPECT_EQ(manager->runtimeUINode->parent(), manager->runtimeObjsNode);
  EXPECT_EQ(manager->GetUINode()->sceneObject().name, "RuntimeUINode");
  // The battle node exists only between entering and leaving a battle, unlike the two nodes above.
  EXPECT_FALSE(manager->GetBattleNode());
  EXPECT_EQ(GlobalVariable::SceneMode, 1);
  const Handle<CanvasScaler> scaler = SceneObject::Find("UIManager/ViewCanvas")->GetComponent<CanvasScaler>();
  EXPECT_EQ(scaler->referenceResolution, (Vector2{640, 1136}));
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.364F);
  EXPECT_EQ(FrameLoop::targetFrameRate(), 60);

  // Another mode's scene brings back the rate that the sniper replaced; the sniper's scene takes it again.
  SceneLoader::Load("City", SceneMode::Single);
  RunFrames();
  // A handle turns false when its object is destroyed. These checks show that a Single load, which
  // replaces the scene, left the manager and the views alive while the city's own objects came in.
  EXPECT_TRUE(manager);
  EXPECT_TRUE(UIManager::Instance());
  EXPECT_TRUE(SceneObject::Find("Street"));
  EXPECT_EQ(FrameLoop::targetFrameRate(), 30);
  SceneLoader::Load("SniperScene", SceneMode::Single);
  RunFrames();
  // The scene is loaded afresh, yet the instance is still the first manager.
  EXPECT_EQ(SniperGameManager::Instance, manager);
  EXPECT_EQ(FrameLoop::targetFrameRate(), 60);
}

TEST_F(SniperGameManagerTest, MirrorsErrorsIntoInfoLines) {
  Enter();
  // What a listener logs reaches the standard error, but no other listener.
  testing::internal::CaptureStderr();
  // An error logged on the main thread reaches both handlers, so each writes one line for it.
  Log::Error("broken");
  Log::Warning("only a warning");
  // From another thread only the threaded handler hears of it, hence 0 and 1 in the counts below.
  // The join makes sure that the line is written before the capture ends.
  std::thread([] { Log::Exception(Error("far away")); }).join();
  const std::string err = testing::internal::GetCapturedStderr();
  const auto count = [&](std::string_view part) {
    int found = 0;
    // The search restarts one character after each hit, and ends when find returns npos.
    for (size_t at = err.find(part); at != std::string::npos; at = err.find(part, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(count("GameManager, HandleException condition = broken, stackTrace = "), 1);
  EXPECT_EQ(count("GameManager, HandleExceptionThreaded condition = broken, stackTrace = "), 1);
  EXPECT_EQ(count("GameManager, HandleException condition = far away"), 0);
  EXPECT_EQ(count("GameManager, HandleExceptionThreaded condition = far away"), 1);
  EXPECT_EQ(count("condition = only a warning"), 0);
}

// In the preload part, the first request starts the load. The second, for the same path, is
// answered at once with nil, and so is the sound. The first gets its asset only after frames have
// run, so the answers come in the order second, sound, first. The path is still in
// assetsCacheingList after that.
TEST_F(SniperGameManagerTest, PreloadsOncePerPathAndPlacesCopiesFromThePool) {
  Enter();
  // In the placing part, the parent is the one given, else the battle node, else none. The full
  // path and the short one lead to the same cached asset. RecycleObj refuses the copy made with
  // loadByPool = false, since the pool did not hand it out. The pooled one goes inactive under the
  // ObjectPoolManager, and the next load of the path returns that same object under its new
  // parent. The object named loose sits at the root, outside the battle node, so it can only be
  // destroyed on the second entry through the pool.
  lua.Run(R"(
    local manager = Vantrel_Core.SniperGameManager.Instance
    local target = "Assets/ResourcesData/Scenes/Sniper/Target.prefab"
    local answers = {}
    local function note(asset, parm) answers[#answers + 1] = {asset = asset, parm = parm} end
    manager:AssetsPreloadAndCache(target, note, "first")
    manager:AssetsPreloadAndCache(target, note, "second")
    manager:AssetsPreloadAndCache("Scenes/Sniper/Shot.mp3", note, "sound")
    expect(#answers, 2)
    expect(answers[1].asset, nil) expect(answers[1].parm, "second")
    expect(answers[2].asset, nil) expect(answers[2].parm, "sound")
    frames(3)
    expect(#answers, 3)
    expect(answers[3].parm, "first")
    expect(answers[3].asset.name, "Target")
    expect(#manager.assetsCacheingList, 1)

    -- Outside a battle an object without a parent lands at the root.
    local loose = manager:LoadResIntoBattleNode({path = "Scenes/Sniper/Target.prefab"})
    expect(loose.transform.parent, nil)

    manager:EnterOrExitBattle(true)
    local battle = manager:GetBattleNode()
    expect(battle.sceneObject.name, "RuntimeBattleNode")
    local placedBy
    local turn = Host.Quaternion.Euler(0, 90, 0)
    local pooled = manager:LoadResIntoBattleNode({path = target, position = Host.Vector3(1, 2, 3), rotation = turn,
                                                  loadCall = function(obj) placedBy = obj end})
    expect(placedBy, pooled)
    expect(pooled.transform.parent, battle)
    expect(pooled.transform.localPosition, Host.Vector3(1, 2, 3))
    expect(pooled.transform.localRotation, turn)
    expect(pooled.transform:Find("Head") ~= nil, true)
    local copy = manager:LoadResIntoBattleNode({path = target, loadByPool = false})
    expect(manager:RecycleObj(copy), false)
    expect(manager:RecycleObj(pooled), true)
    expect(pooled.activeSelf, false)
    expect(pooled.transform.parent.sceneObject.name, "ObjectPoolManager")
    -- Taken again, it comes back under the parent of this placing.
    local custom = manager:NewSceneObject({name = "Spot", position = Host.Vector3(0, 1, 0)})
    expect(custom.transform.parent, battle)
    expect(manager:LoadResIntoBattleNode({path = target, parent = custom.transform}), pooled)
    expect(pooled.activeSelf, true)
    expect(pooled.transform.parent, custom.transform)

    -- Entering again first destroys the old node with everything the pool knows, wherever it is.
    manager:EnterOrExitBattle(true)
    frames(1)
    expect(Host.Object.IsAlive(loose), false)
    expect(Host.Object.IsAlive(pooled), false)
    expect(Host.Object.IsAlive(copy), false)
    expect(Host.Object.IsAlive(battle), false)
    expect(manager:GetBattleNode() ~= nil, true)
    manager:EnterOrExitBattle(false)
    expect(manager:GetBattleNode(), nil)
  )");
}

TEST_F(SniperGameManagerTest, GivesWhatCannotBeMadeToTheLoadCallAsNothing) {
  Enter();
  // Nothing was preloaded, so the first load fails, and its loadCall still runs once, with nil. An
  // empty path or missing parameters are turned down earlier, without a call, so the count stays
  // at 1.
  lua.Run(R"(
    local manager = Vantrel_Core.SniperGameManager.Instance
    local called, got = 0, "unset"
    expect(manager:LoadResIntoBattleNode({path = "Scenes/Sniper/Target.prefab",
                                          loadCall = function(obj) called, got = called + 1, obj end}), nil)
    expect(called, 1) expect(got, nil)
    expect(manager:LoadResIntoBattleNode({path = "", loadCall = function() called = called + 1 end}), nil)
    expect(manager:LoadResIntoBattleNode(nil), nil)
    expect(called, 1)
  )");
  // The key in the message is the path as the script gave it, without the Assets/ResourcesData/
  // prefix.
  EXPECT_EQ(log.Count("SniperGameManager -> Instantiate: Asset load failed, key:Scenes/Sniper/Target.prefab"), 1);
  EXPECT_EQ(log.Count(">>> LoadResIntoBattleNode -> path is null or empty."), 1);
  EXPECT_EQ(log.Count(">>> LoadResIntoBattleNode -> params is null."), 1);
}

TEST_F(SniperGameManagerTest, RecyclingDropsTheBindingsThatAskForIt) {
  Enter();
  // A binding is dropped on recycling when it has clearWhenRecycle set and is enabled. Here
  // cleared meets both conditions, kept fails the first and idle the second. The dropped one is
  // gone as soon as RecycleObj returns, with no frame in between, while the other two stay on the
  // pooled object.
  lua.Run(R"(
    local manager = Vantrel_Core.SniperGameManager.Instance
    manager:AssetsPreloadAndCache("Assets/ResourcesData/Scenes/Sniper/Target.prefab")
    frames(3)
    manager:EnterOrExitBattle(true)
    local target = manager:LoadResIntoBattleNode({path = "Scenes/Sniper/Target.prefab"})
    local head = target.transform:Find("Head").sceneObject
    local cleared = target:AddComponent(Vantrel_Core.FpsCommonMono)
    cleared:AddCallback({bindTable = {}, clearWhenRecycle = true})
    local kept = head:AddComponent(Vantrel_Core.FpsCommonMono)
    kept:AddCallback({bindTable = {}, clearWhenRecycle = false})
    local idle = head:AddComponent(Vantrel_Core.FpsCommonMono)
    idle:AddCallback({bindTable = {}, clearWhenRecycle = true})
    idle.enabled = false
    expect(manager:RecycleObj(target), true)
    expect(Host.Object.IsAlive(cleared), false)
    expect(Host.Object.IsAlive(kept), true)
    expect(Host.Object.IsAlive(idle), true)
  )");
}

TEST_F(SniperGameManagerTest, RecyclingDestroysCopiesButNeverTheCachedAsset) {
  Enter();
  // A texture is handed out as the cached asset itself, not as a copy: both Instantiate calls
  // return the very same object. Destroying it with the battle would leave the cache holding a
  // dead texture, so it has to survive even though releaseAfterExitBattle is set. The frame before
  // the check gives a delayed destroy time to take effect.
  lua.Run(R"(
    local manager = Vantrel_Core.SniperGameManager.Instance
    local sky = "Assets/ResourcesData/Scenes/Sniper/Sky.png"
    manager:AssetsPreloadAndCache(sky)
    frames(3)
    manager:EnterOrExitBattle(true)
    local texture = manager:LoadResIntoBattleNode({path = sky, releaseAfterExitBattle = true})
    expect(texture.width, 2)
    manager:ReleaseBattleNode()
    frames(1)
    expect(Host.Object.IsAlive(texture), true)
    expect(manager:Instantiate(sky), texture)
    expect(manager:Instantiate("Scenes/Sniper/Sky.png"), texture)
  )");
}

TEST_F(SniperGameManagerTest, AMeshIsCopiedForEachUseAndOnlyTheCopyIsDestroyed) {
  const Handle<SniperGameManager> manager = Enter();
  const Ref<Mesh> cached = New<Mesh>();
  cached->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // The mesh goes straight into the cache under its full path, so no preload is needed. The two
  // requests below use the short form of the same path.
  manager->assetsCacheDict.Add("Assets/ResourcesData/Scenes/Sniper/Bolt.mesh", Value(cached));
  // One copy is taken through the pool and the other straight from the manager. The pool knows
  // only the first, which is why RecycleAllObj destroys that one and leaves second alone.
  const Value first = ObjectPoolManager::Instance().Pop("Scenes/Sniper/Bolt.mesh");
  const Value second = manager->Instantiate("Scenes/Sniper/Bolt.mesh");
  ASSERT_TRUE(first.As<Mesh>() && second.As<Mesh>());
  EXPECT_NE(first.As<Mesh>(), cached.get());
  EXPECT_NE(first.As<Mesh>(), second.As<Mesh>());
  EXPECT_EQ(first.As<Mesh>()->vertices().size(), 3U);

  manager->RecycleAllObj();
  EXPECT_TRUE(first.isDestroyed());
  EXPECT_FALSE(cached->isDestroyed());
  EXPECT_FALSE(second.isDestroyed());
}

TEST_F(SniperGameManagerTest, ReleasesWhatItsUINodeRegisterHolds) {
  const Handle<SniperGameManager> manager = Enter();
  const Handle<SceneObject> badge = SceneObject::Create("Badge", manager->GetUINode());
  const Handle<SceneObject> medal = SceneObject::Create("Medal", manager->GetUINode());
  // The register is filled by hand under full paths. The calls below take "UI/Badge" and find the
  // entry by adding the folder in front and .prefab behind.
  manager->uiNodeObjsDict.Add("Assets/ResourcesData/Scenes/Sniper/UI/Badge.prefab", badge);
  manager->uiNodeObjsDict.Add("Assets/ResourcesData/Scenes/Sniper/UI/Medal.prefab", medal);
  // Asking to load it gives nothing here, although the register holds an object for that path.
  EXPECT_FALSE(manager->LoadResIntoUINode("UI/Badge"));

  EXPECT_TRUE(manager->ReleaseResFromUINode("UI/Badge"));
  // The object is gone at once, without a frame in between, and its entry with it, so a second
  // release returns false.
  EXPECT_FALSE(badge);
  EXPECT_FALSE(manager->ReleaseResFromUINode("UI/Badge"));
  // Takes whatever is left, here the medal, and empties the register too.
  manager->ReleaseAllUINodeRes();
  EXPECT_FALSE(medal);
  EXPECT_TRUE(manager->uiNodeObjsDict.empty());
}

TEST_F(SniperGameManagerTest, BattlesSilenceTheListenersAndGiveThemBackAfter) {
  const Handle<SniperGameManager> manager = Enter();
  // This listener is on a root object of its own, so entering a battle has to reach listeners
  // outside the manager's tree.
  const Handle<SoundListener> ears = SceneObject::Create("Ears")->AddComponent<SoundListener>();
  manager->EnterOrExitBattle(true);
  EXPECT_FALSE(ears->enabled());
  manager->EnterOrExitBattle(false);
  EXPECT_TRUE(ears->enabled());
}

TEST_F(SniperGameManagerTest, RunsAScriptRoutineUntilItEndsOrTheManagerGoes) {
  const Handle<SniperGameManager> manager = Enter();
  // The first routine yields three times and ends, so five frames leave steps at 3. The second has
  // no end and stops only with the manager. The variable steps is global so that later chunks can
  // read it.
  lua.Run(R"(
    steps = 0
    Vantrel_Core.SniperGameManager.RunRoutine(coroutine.create(function()
      for _ = 1, 3 do steps = steps + 1 coroutine.yield() end
    end))
    frames(5)
    expect(steps, 3)
    Vantrel_Core.SniperGameManager.RunRoutine(coroutine.create(function()
      while true do steps = steps + 1 coroutine.yield() end
    end))
  )");
  manager->sceneObject().DestroyNow();
  // Read after the manager is destroyed, so that any further step of the endless routine would
  // show as a difference three frames later.
  const Value before = lua.Run("return steps");
  RunFrames(3);
  EXPECT_EQ(lua.Run("return steps"), before);
  // Without a manager there is nothing to run the routine on, and the call raises an error that
  // names the class.
  lua.Run(R"(fails("SniperGameManager", Vantrel_Core.SniperGameManager.RunRoutine, coroutine.create(print)))");
}

TEST_F(SniperGameManagerTest, KeepsOneSaveStringAcrossManagers) {
  Enter();
  // Before anything was saved, ReadData answers with an empty JSON object rather than nil or an
  // empty string.
  lua.Run(R"(
    local manager = Vantrel_Core.SniperGameManager.Instance
    expect(manager:ReadData(), "{}")
    manager:SaveData('{"level": 3}')
    expect(manager:ReadData(), '{"level": 3}')
  )");
  // Read through a SaveFile of its own and not through the manager, which shows that the string
  // was stored unchanged under the key "data".
  EXPECT_EQ(SaveFile("sniper.es3").Load("data"), R"({"level": 3})");
}

TEST_F(SniperGameManagerTest, TheSoftRestartDestroysTheKeptRootsAndForgetsTheScripts) {
  const Handle<SniperGameManager> manager = Enter();
  // Leaves one idle object under the ObjectPoolManager, which is a root apart from the manager.
  // The variable pooled is global so that the last line of the test can ask about it.
  lua.Run(R"(
    local manager = Vantrel_Core.SniperGameManager.Instance
    manager:AssetsPreloadAndCache("Assets/ResourcesData/Scenes/Sniper/Target.prefab")
    frames(3)
    manager:EnterOrExitBattle(true)
    pooled = manager:LoadResIntoBattleNode({path = "Scenes/Sniper/Target.prefab"})
    manager:RecycleObj(pooled)
  )");
  // No frame runs after this, so the restart meets a load that is still waiting and holds a Lua
  // function. Both have to be cleared, or the function would be kept past the restart.
  SniperSceneLoading::LoadSniperScene("SniperScene", Ref<Callable>(lua.Run("return function() end").As<Callable>()));
  const Handle<UIManager> views = UIManager::Instance();
  const Handle<ObjectPoolManager> pool = ObjectPoolManager::existing();
  // Checked first because a handle that was empty from the start would also be false after the
  // restart.
  ASSERT_TRUE(views && pool);

  GameManager::clearSniper();
  EXPECT_FALSE(manager);
  EXPECT_FALSE(views);
  EXPECT_FALSE(pool);
  EXPECT_FALSE(SniperGameManager::Instance);
  EXPECT_FALSE(SniperSceneLoading::isWaiting());
  EXPECT_FALSE(SniperSceneLoading::sceneLoadedFunc.callable());
  // The Lua state itself still answers. The idle object hung under the pool's root and was
  // destroyed with it.
  EXPECT_EQ(lua.Run("return Host.Object.IsAlive(pooled)"), Value(false));
}

}  // namespace
}  // namespace motte::test
