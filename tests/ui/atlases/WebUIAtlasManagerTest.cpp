/*
 * Tests how atlases get materials that arrive late, and what is shown and kept alive meanwhile.
 * The OnDemandAtlasTest cases play the real program with a Lua story against a local resource
 * server, so download, drawing and asset lifetime work together. The others call the manager
 * within the test process: one checks the sharing of a material, and those of PlaceholderTest use
 * a material path that never arrives, so that a sprite waits until the test itself ends the wait.
 */
#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/render/Material.h"
#include "net/clock/ServerTimeManager.h"
#include "servers/ResourceServer.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"
#include "support/UIScene.h"
#include "ui/atlases/WebLoadingUI.h"
#include "ui/atlases/WebUIAtlasManager.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "ui/windows/LayerManager.h"

namespace motte::test {
namespace {

/// The window's one sprite is green, by a material that only the server has.
struct OnDemandAtlasTest : Test {
  Program::Outcome Play(std::string_view story) {
    // Shared by the stories. opened() gives the window once it exists, settled() waits until the
    // manager has no load under way, and isDrawn() looks for pure green, the colour of the sheet,
    // at one pixel of the screen.
    constexpr std::string_view kPrelude = R"(
      local wins, atlases = GameFrameWork.WinsManager.instance, GameFrameWork.WebUIAtlasManager.instance
      local assets, Key = GameFrameWork.AssetManager, "UI/Bag.prefab"
      local function opened()
        wins:OpenWin(Key, GameFrameWork.LayerManager.instance.GUIDE)
        return await(function() return wins:GetWin(Key) end)
      end
      local function settled() await(function() return not atlases:checkLoad() end) end
      local function isDrawn() return Host.Screen.ReadPixels():GetPixel(320, 568) == Host.Color(0, 1, 0, 1) end
    )";
    // The server's address is known just at run time, so it is put in front of the story, where it
    // is set before anything is loaded.
    const std::string address = "GameFrameWork.ResManager.instance.resIPAddress = '" + server.url("/") + "'";
    game.Write("ResourcesData/LuaScript/Story.lua", (address + std::string(kPrelude)).append(story));
    game.config = R"("onDemand": ["Far_A"])";
    return game.Play({"--set", "download.leastStall=1000"});
  }

  // A chain of files: the prefab's sprite names the atlas in UI/Icons_A, the atlas names a
  // material in Far_A, and that names the sheet beside it. Far_A alone is listed as on demand, so
  // the window can open before its material is there.
  ScriptedGame game{
      "",
      {{"ResourcesData/Far_A/Sheet.png", PngOf(8, 8, 0x00FF00)},
       {"ResourcesData/Far_A/Paint.mat",
        R"({"shader": "Unlit/Transparent", "values": {"_MainTex": "Far_A/Sheet.png"}})"},
       {"ResourcesData/UI/Icons_A/Icons.atlas", R"({"materialPath": "Far_A/Paint.mat", "assetsPath": "UI/Icons_A",
          "spriteList": [{"name": "gem", "width": 8, "height": 8}]})"},
       {"ResourcesData/UI/Bag.prefab", R"({"layer": 5, "components": [{"class": "UIPanel"}, {"class": "Windows"}],
          "children": [{"name": "Gem", "components": [
            {"class": "UISprite", "atlas": "UI/Icons_A/Icons.atlas", "spriteName": "gem"}]}]})"},
       {"ResourcesData/UI/Waiting.prefab", R"({"components": [{"class": "WebLoadingUI"}],
          "children": [{"name": "sign", "components": [{"class": "UITexture"}]}]})"},
       {"ResourcesData/Scenes/Empty.scene", R"({"objects": []})"}}};
  // Must stay below `game`, since members are initialised in order of declaration and the server's
  // folder comes from the game.
  standin::ResourceServer server{{.folder = game.server()}};
};

TEST_F(OnDemandAtlasTest, ItArrivesItsSpritesAreDrawnAndItsOwnerDependsOnIt) {
  // The placeholder template has to be set before the window opens. While the load runs, the gem
  // has a placeholder and isn't drawn; afterwards it is drawn and the placeholder is back in the
  // pool layer. A second GetRes gives the same material and passes its parameter through.
  // Destroying the material at the end also destroys the atlas, which shows the dependency.
  EXPECT_THAT(Play(R"(
    local template
    assets.LoadAsset("UI/Waiting.prefab", function(loaded) template = loaded end)
    atlases:SetObject(await(function() return template end))
    local gem = opened():getChild("Gem")
    local placeholder = gem:GetComponentInChildren("WebLoadingUI")
    await(function() return atlases:checkLoad() end)
    assert(placeholder and not isDrawn())

    settled()
    frames(12)
    assert(isDrawn())
    expect(placeholder.transform.parent.sceneObject, GameFrameWork.LayerManager.instance.LAYER_POOL)

    local atlas, again = gem:GetComponent("UISprite").atlas, nil
    local material = atlas.spriteMaterial
    atlases:GetRes("Far_A/Paint.mat", function(asset, param) again = asset expect(param, 5) end, atlas, 5)
    expect(again, material)

    gem:SetActive(false)
    assets.DestroyAsset("Far_A/Paint.mat")
    fails("destroyed", function() return atlas.name end)
  )"),
              EndsWell());
  // One request brought both files of Far_A, and the second GetRes needed none.
  EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(OnDemandAtlasTest, WindowsAreKeptWhileItLoadsButNotOnceThatHasFailed) {
  server.Misbehave(server.kEveryPath, standin::ResourceServer::Fault::NotFound);
  // The closed window survives CheckDispose while its atlas is loading. The next GetRes has Lua's
  // `error` as its callback, so the story would fail if a material that can't be had were ever
  // delivered. Once both loads have ended, CheckDispose lets the window go.
  const Program::Outcome run = Play(R"(
    local atlas = opened():getChild("Gem"):GetComponent("UISprite").atlas
    await(function() return atlases:checkLoad() end)
    wins:RealyCloseWin(Key, true)
    wins:CheckDispose()
    assert(wins:HasInstance(Key))

    atlases:GetRes("Nowhere/Unknown.mat", error, atlas, nil)
    settled()
    wins:CheckDispose()
    assert(not wins:HasInstance(Key))
  )");
  // EndsWell would also refuse any "error: " in the log; here the exit code alone decides.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The message says that a resource is still loading and the window is not destroyed.
  EXPECT_THAT(run.err, HasSubstr("有资源正在加载 不销毁窗体"));
}

TEST_F(OnDemandAtlasTest, ALinkThatHasToWaitIsMadeAfterTheNextSceneLoad) {
  // Both atlases ask for the material before the asset at their `assetsPath` is loaded. The story
  // then loads the one for `early`, and the scene load makes the link: destroying the material
  // destroys that owner as well. Nothing is loaded for `stray`.
  const Program::Outcome run = Play(R"(
    local early, stray = UIAtlas(), UIAtlas()
    early.assetsPath, stray.assetsPath = "UI/Waiting.prefab", "UI/Icons_A"
    for _, atlas in ipairs{early, stray} do
      atlases:GetRes("Far_A/Paint.mat", function(asset) expect(asset.name, "Paint") end, atlas, nil)
    end
    settled()
    local owner
    assets.LoadAsset(early.assetsPath, function(loaded) owner = loaded end)
    await(function() return owner end)
    LevelManager.instance:LoadLevel("Empty.scene")
    await(function() return Host.Scenes.activeName == "Empty" end)

    expect(owner.name, "Waiting")
    assets.DestroyAsset("Far_A/Paint.mat")
    frames(2)
    fails("destroyed", function() return owner.name end)
  )");
  EXPECT_THAT(run, EndsWell());
  // The log names the link that found no owner, with the material's bundle and the dependent one.
  EXPECT_THAT(run.err, HasSubstr("检测AB资源出现游离数据：AB包：Far_A/Paint.mat，依赖包：UI/Icons_A"));
}

TEST(WebUIAtlasManagerTest, WithoutBundlesAtlasesShareAPrivateCopyOfTheMaterial) {
  Settings::Set("isResources", "true");
  Files::Write(Roots::package + "/resources/Paint.mat", R"({"shader": "Unlit/Transparent"})");
  // Keeps the first copy alive beyond DestroyAll, so the third can't take over its address and
  // seem equal.
  std::vector<Ref<Material>> materials;
  for (int i = 0; i < 3; ++i) {
    // The first two atlases share a copy; DestroyAll forgets it, so the third gets a new one.
    if (i == 2) WebUIAtlasManager::instance().DestroyAll();
    const auto atlas = New<UIAtlas>();
    atlas->SetMaterialPath("Paint.mat");
    materials.push_back(atlas->spriteMaterial());
  }
  // Without this, two empty references would pass as equal below.
  ASSERT_TRUE(materials[0] && materials[2]);
  EXPECT_EQ(materials[0], materials[1]);
  EXPECT_NE(materials[0], materials[2]);
}

/// The atlas's material never comes by itself. The template is inactive, and its sign 40 wide.
struct PlaceholderTest : Test {
  PlaceholderTest() {
    pool = UITree::AddChild(ui.root->sceneObject(), "Layer_Pool");
    LayerManager::instance().init();
    atlas->SetMaterialPath("Never.mat");
    original->SetActive(false);
    original->AddComponent<WebLoadingUI>();
    sign = SceneObject::Create("sign", original->transform())->AddComponent<UISprite>();
    sign->SetDimensions(40, 40);
    // Comes last, when the template has its component and its sign.
    manager.SetObject(original);
  }

  // Atlas and size are set while the sprite is disabled, so enabling it finds both in place. The
  // size matters, because the placeholder is scaled by it.
  Handle<UISprite> AddWaiting(int width = 100, int height = 100) const {
    const auto sprite = ui.Add<UISprite>();
    sprite->SetEnabled(false);
    sprite->SetAtlas(atlas);
    sprite->SetDimensions(width, height);
    sprite->SetEnabled(true);
    return sprite;
  }
  // Pooled placeholders are inactive, and would be left out without the flag.
  static auto PlaceholdersIn(const SceneObject& object) {
    return object.GetComponentsInChildren<WebLoadingUI>(Inactive::Include);
  }
  // AddWaiting gives the sprite no children, so the first one is the placeholder.
  static Transform& PlaceholderOn(const Handle<UISprite>& sprite) { return sprite->transform().GetChild(0); }

  UIScene ui;
  WebUIAtlasManager& manager = WebUIAtlasManager::instance();
  Ref<UIAtlas> atlas = New<UIAtlas>();
  Handle<SceneObject> pool, original = SceneObject::Create("Waiting");
  Handle<UISprite> sign;
};

TEST_F(PlaceholderTest, TheSignComesAfterHalfASecondAndGoesWithTheWait) {
  ServerTimeManager::instance().UpdateTime(1000);
  const auto sprite = AddWaiting();
  const Handle<Transform> shown = PlaceholderOn(sprite).Find("sign");
  // The sign is hidden by its scale, zero or one, and not by being inactive. Times are in
  // milliseconds of the server's clock, which the test moves by hand.
  const auto isShownAt = [&](double serverTime) {
    ServerTimeManager::instance().UpdateTime(serverTime);
    RunFrames(10);
    return shown->localScale() == Vector3{1, 1, 1};
  };
  EXPECT_FALSE(isShownAt(1499));
  EXPECT_TRUE(isShownAt(1500));
  // Adding the sprite again at 1500 starts the half second afresh, so the sign is due at 2000, and
  // no second placeholder is made.
  manager.AddSprite(*sprite);
  EXPECT_FALSE(isShownAt(1999));
  EXPECT_TRUE(isShownAt(2000));
  EXPECT_THAT(PlaceholdersIn(sprite->sceneObject()), SizeIs(1));

  // The material's arrival ends the wait.
  atlas->SetSpriteMaterial(New<Material>());
  RunFrames(10);
  EXPECT_EQ(shown->localScale(), Vector3());
  EXPECT_TRUE(shown->IsChildOf(pool->transform()) && !shown->sceneObject().activeInHierarchy());
  // The next request gets the pooled placeholder back instead of a new one.
  EXPECT_EQ(manager.GetUI()->transform().Find("sign"), shown);
}

TEST_F(PlaceholderTest, ItGrowsOnASpriteThatIsSmallerThanItsSign) {
  // The scale is the sign's 40 over the sprite's width: 40 / 30 gives 4/3, 40 / 10 would give 4
  // but stops at 2, and 50 is wide enough to stay at 1.
  for (const auto& [width, scale] : {std::pair{30, 4.0F / 3}, {10, 2.0F}, {50, 1.0F}}) {
    EXPECT_THAT(PlaceholderOn(AddWaiting(width, 60)).localScale(), IsNear(Vector3{scale, scale, 1}));
  }
}

TEST_F(PlaceholderTest, ACopiedSpriteEndsWithOneOfItsOwnEvenIfTheSignWaitsToo) {
  // Now the template's own sign waits for the same atlas, and must not get a placeholder in turn.
  sign->SetAtlas(atlas);
  // The copy brings along a copied placeholder child. After a frame there must be just one, and in
  // use.
  const auto copy = SceneObject::Instantiate(AddWaiting()->sceneObject(), ui.root->transform());
  RunFrames();
  ASSERT_THAT(PlaceholdersIn(*copy), SizeIs(1));
  EXPECT_EQ(PlaceholdersIn(*copy)[0]->state(), WebLoadingUI::kInUse);
}

TEST_F(PlaceholderTest, ThePoolHolds31LiveOnesAndARestartDestroysAll) {
  // This placeholder dies with its sprite and must not count towards the pool's limit.
  AddWaiting()->sceneObject().DestroyNow();
  std::vector<Handle<UISprite>> sprites(34);
  std::ranges::generate(sprites, [&] { return AddWaiting(); });
  sprites[33]->sceneObject().DestroyNow();
  // Of 34 sprites the last is destroyed and 32 are released, while number 32 goes on waiting. The
  // pool keeps 31 of those released.
  for (int i = 0; i < 32; ++i) manager.RemoveSprite(sprites[i]);
  RunFrames();
  EXPECT_THAT(PlaceholdersIn(*pool), SizeIs(31));

  // Adds a copied placeholder, so DestroyAll meets pooled, waiting and copied ones at once. The
  // template goes too, so GetUI has nothing left to give.
  SceneObject::Instantiate(sprites[32]->sceneObject(), ui.root->transform());
  manager.DestroyAll();
  RunFrames();
  EXPECT_THAT(PlaceholdersIn(ui.root->sceneObject()), IsEmpty());
  EXPECT_FALSE(manager.GetUI());
}

}  // namespace
}  // namespace motte::test
