/*
 * Checks the world map controller in two fixtures. The first clones quads from template objects,
 * step by step, and tests their settings, the refusal of unusable templates, the placing of tiles
 * and the map move request sent to a local server. The second packs a sprite sheet into a bundle
 * and loads it, following the callbacks that wait for it and the static sprite table it fills.
 * That table and the quads' config table outlive a controller, so the tests also cover how they
 * are cleared.
 */
#include <fmt/format.h>

#include "app/boot/GameManager.h"
#include "app/commands/AppFrame.h"
#include "host/files/Files.h"
#include "host/render/MeshHolder.h"
#include "host/render/Sprite.h"
#include "host/scene/SceneObject.h"
#include "net/connection/SocketConnection.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/PathData.h"
#include "resources/versions/ResVO.h"
#include "servers/GameServer.h"
#include "support/AssetRuntime.h"
#include "support/GameFolder.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "worldmap/controller/WorldMapController.h"
#include "worldmap/quads/QuadSprite.h"
#include "worldmap/quads/QuadTile.h"
#include "worldmap/quads/TexturePackMaterial.h"

namespace motte::test {
namespace {

// One frame, "grass", on a sheet of 16 by 16. A quad gets a mesh only if the name it is given is
// found here, which is why the tests ask for "grass" wherever they expect one.
constexpr const char* kAtlas =
    R"({"frames": {"grass": {"frame": {"x": 0, "y": 0, "w": 8, "h": 8}, "rotated": false, "trimmed": false,
        "spriteSourceSize": {"x": 0, "y": 0, "w": 8, "h": 8}, "sourceSize": {"w": 8, "h": 8}}},
        "meta": {"size": {"w": 16, "h": 16}}})";

// Builds one atlas and one template of each quad kind. The decoration and building templates are
// the same object, so differences between those quads come from the controller's methods and not
// from the templates.
class WorldMapControllerTest : public Test {
 protected:
  WorldMapControllerTest() {
    const auto pack = atlas->AddComponent<TexturePackMaterial>();
    pack->material = Material::Create("Unlit/Transparent");
    pack->material->name = "map";
    pack->textureJsonConfig = kAtlas;
    tile->AddComponent<QuadTile>();
    // The template's component is disabled, so clones start disabled too; a test can then see
    // which methods switch it on.
    building->AddComponent<QuadSprite>()->SetEnabled(false);
    controller->TileQuad = tile;
    controller->TileQuadDec = building;
    controller->TileBuilding = building;
    // The two steps differ, so the number of quads returned tells which of them was used.
    controller->PoolAddStep = 2;
    controller->PoolSpecialAddStep = 3;
  }
  // The table is static and shared by all quads; what one test's quads put there must not reach
  // the next.
  ~WorldMapControllerTest() override { WorldMapBaseQuad::configTable->Clear(); }

  // Turns the returned objects into their quads and checks on the way that each comes inactive, as
  // the pool's users switch them on themselves.
  template <class Quad>
  static std::vector<Handle<Quad>> QuadsOf(const WorldMapController::Objects& objects) {
    std::vector<Handle<Quad>> quads;
    for (const Handle<SceneObject>& object : objects) {
      EXPECT_FALSE(object->activeSelf());
      quads.push_back(object->GetComponent<Quad>());
    }
    return quads;
  }
  // A mesh with vertices is the sign that a quad was initialised with an atlas it could use.
  static bool HasMesh(const Component& quad) {
    const Handle<MeshHolder> holder = quad.GetComponent<MeshHolder>();
    return holder && holder->sharedMesh && !holder->sharedMesh->vertices().empty();
  }

  Handle<SceneObject> atlas = SceneObject::Create("Atlas");
  Handle<SceneObject> tile = SceneObject::Create("Tile");
  Handle<SceneObject> building = SceneObject::Create("Building");
  Handle<WorldMapController> controller = SceneObject::Create("World")->AddComponent<WorldMapController>();
};

TEST_F(WorldMapControllerTest, TerrainOfAOneOneFrameComesInTheSpecialStep) {
  // Only a name that ends in "1-1" with something before it takes the special step of 3. "1-1"
  // alone and "1-1grass" take the normal 2.
  const std::vector<std::pair<std::string, size_t>> cases{{"grass1-1", 3}, {"a1-1", 3},  {"1-1grass", 2},
                                                          {"1-1", 2},      {"grass", 2}, {"grass1-2", 2}};
  for (const auto& [name, count] : cases) {
    EXPECT_EQ(controller->CreateBackQuad(name, atlas, 64).size(), count) << name;
  }

  controller->PoolAddStep = 0;
  EXPECT_TRUE(controller->CreateBackQuad("grass", atlas, 64).empty());
  controller->PoolAddStep = 2;
  const auto tiles = QuadsOf<QuadTile>(controller->CreateBackQuad("grass", atlas, 64));
  for (const Handle<QuadTile>& each : tiles) {
    EXPECT_EQ(each->TexturePackPrefab, atlas);
    EXPECT_EQ(each->PixelsPreUnit, 64);
    EXPECT_EQ(each->TileResName, "grass");
    EXPECT_TRUE(HasMesh(*each)) << "initialised";
  }
  EXPECT_NE(tiles[0], tiles[1]);
}

TEST_F(WorldMapControllerTest, EachSpriteStepSetsItsQuadsAsItsKindNeeds) {
  const std::vector<std::string> names{"grass"};
  // Decorations are given the source origin 3, 4 and are initialised at once.
  const auto decorations = QuadsOf<QuadSprite>(controller->CreateDecQuad(names, atlas, true, 3, 4, 32));
  ASSERT_EQ(decorations.size(), 2U);
  EXPECT_EQ(decorations[0]->SourceOrigin, (Vector2{3, 4}));
  EXPECT_EQ(decorations[0]->SpriteNames, names);
  EXPECT_EQ(decorations[0]->PixelsPreUnit, 32);
  EXPECT_TRUE(HasMesh(*decorations[0]));

  // Buildings get their atlas and names, but no origin, and stay disabled and without a mesh.
  const auto buildings = QuadsOf<QuadSprite>(controller->CreateBuildingQuad(names, atlas, 32));
  ASSERT_EQ(buildings.size(), 2U);
  EXPECT_EQ(buildings[0]->TexturePackPrefab, atlas);
  EXPECT_EQ(buildings[0]->SourceOrigin, (Vector2{0, 0}));
  EXPECT_FALSE(HasMesh(*buildings[0])) << "left for the scripts to initialise";
  EXPECT_FALSE(buildings[0]->enabled());

  // Monsters are enabled although their template is not, and are initialised with their origin.
  const auto monsters = QuadsOf<QuadSprite>(controller->CreateMonsterQuad(names, 32, 5, 6, atlas));
  ASSERT_EQ(monsters.size(), 2U);
  EXPECT_TRUE(monsters[0]->enabled());
  EXPECT_EQ(monsters[0]->SourceOrigin, (Vector2{5, 6}));
  EXPECT_TRUE(HasMesh(*monsters[0]));

  // Wonders are made by the count passed in, here 3, and not by the pool step; 10 would show if
  // the step were used. A count of 0 or below gives an empty list.
  controller->PoolAddStep = 10;
  const auto wonders = QuadsOf<QuadSprite>(controller->CreateWonderQuad(names, 7, 8, atlas, 32, 3));
  ASSERT_EQ(wonders.size(), 3U);
  EXPECT_EQ(wonders[2]->SourceOrigin, (Vector2{7, 8}));
  EXPECT_TRUE(HasMesh(*wonders[2]));
  EXPECT_TRUE(controller->CreateWonderQuad(names, 7, 8, atlas, 32, 0).empty());
  EXPECT_TRUE(controller->CreateWonderQuad(names, 7, 8, atlas, 32, -1).empty());
}

TEST_F(WorldMapControllerTest, WithoutAnAtlasTheQuadsComeUnconfiguredAndAnEmptyStepChecksNothing) {
  const std::vector<std::string> names{"grass"};
  // A null atlas is allowed: the quads are made and named but not initialised. An atlas without
  // its pack component is refused instead, as the next test shows.
  const auto tiles = QuadsOf<QuadTile>(controller->CreateBackQuad("grass", nullptr, 64));
  ASSERT_EQ(tiles.size(), 2U);
  EXPECT_FALSE(tiles[0]->TexturePackPrefab);
  EXPECT_EQ(tiles[0]->TileResName, "grass");
  EXPECT_FALSE(HasMesh(*tiles[0]));
  const auto monsters = QuadsOf<QuadSprite>(controller->CreateMonsterQuad(names, 32, 5, 6, nullptr));
  ASSERT_EQ(monsters.size(), 2U);
  EXPECT_EQ(monsters[0]->SpriteNames, names);
  EXPECT_FALSE(HasMesh(*monsters[0]));

  // Given an atlas later, a quad draws.
  monsters[0]->TexturePackPrefab = atlas;
  monsters[0]->ReInit();
  EXPECT_TRUE(HasMesh(*monsters[0]));

  controller->TileBuilding = nullptr;
  // With a count of 0 neither the unset template nor the bare atlas matters; with 1 the same unset
  // template raises the error.
  EXPECT_TRUE(controller->CreateWonderQuad(names, 7, 8, SceneObject::Create("Bare"), 32, 0).empty());
  EXPECT_THAT([&] { controller->CreateWonderQuad(names, 7, 8, atlas, 32, 1); },
              FailsWith("WorldMapController.TileBuilding is not set"));
}

TEST_F(WorldMapControllerTest, AStepRefusesTemplatesItCannotUseBeforeMakingAnything) {
  const std::vector<std::string> names{"grass"};
  EXPECT_THAT([&] { controller->CreateBackQuad("grass", SceneObject::Create("Bare"), 64); },
              FailsWith("has no TexturePackMaterial"));
  // Swaps the templates, so each has a quad component, but of the wrong kind for its slot.
  controller->TileQuad = building;
  EXPECT_THAT([&] { controller->CreateBackQuad("grass", atlas, 64); },
              FailsWith("\"Building\" of WorldMapController.TileQuad has no QuadTile"));
  controller->TileBuilding = tile;
  EXPECT_THAT([&] { controller->CreateBuildingQuad(names, atlas, 64); }, FailsWith("has no QuadSprite"));
  controller->TileQuadDec = nullptr;
  EXPECT_THAT([&] { controller->CreateDecQuad(names, atlas, false, 0, 0, 64); },
              FailsWith("WorldMapController.TileQuadDec is not set"));
  // Had a refused step cloned its template before checking it, the clone would be found under its
  // "(Clone)" name.
  RunFrames();
  EXPECT_FALSE(SceneObject::Find("Building(Clone)"));
  EXPECT_FALSE(SceneObject::Find("Tile(Clone)"));
}

TEST_F(WorldMapControllerTest, ScriptsMakeQuadsAndPlaceTilesInDepthOrder) {
  Script script;
  script.Set("controller", controller);
  script.Set("atlas", atlas);
  for (const char* name : {"a", "b"}) script.Set(name, Handle<Transform>(&SceneObject::Create(name)->transform()));
  // Positions come as one flat list of x, y pairs. Both expected depths fit z = y / 10 - x /
  // 1000000: 0.4 - 0.00001 = 0.39999 for the first tile and 0.05 + 0.000002 = 0.050002 for the
  // second. Tiles are placed one by one, so when the fourth number is missing the first tile has
  // already moved to x 3, while the second stays at 0.
  script.Run(R"(
    local wonders = controller:CreateWonderQuad({"grass"}, 1, 2, atlas, 32, 3)
    expect(#wonders, 3) expect(wonders[3]:GetComponent(QuadSprite).SourceOrigin.y, 2)
    expect(#controller:CreateBackQuad("grass1-1", atlas, 32), controller.PoolSpecialAddStep)
    fails("no TexturePackMaterial", function() controller:CreateDecQuad({"grass"}, a.sceneObject, false, 0, 0, 32) end)

    controller:SetTilesPosition({a, b}, {10, 4, -2, 0.5})
    local p = a.position
    expect(p.x, 10) expect(p.y, 4) assert(math.abs(p.z - 0.39999) < 1e-6, p.z)
    assert(math.abs(b.position.z - 0.050002) < 1e-6, b.position.z)
    b.position = Host.Vector3(0, 0, 0)
    fails("tiles%[2%]", function() controller:SetTilesPosition({a, "b"}, {1, 1, 2, 2}) end)
    fails("postions%[4%]", function() controller:SetTilesPosition({a, b}, {3, 3, 2}) end)
    expect(a.position.x, 3)
    expect(b.position.x, 0)
  )");
}

TEST_F(WorldMapControllerTest, TheMapMoveRequestCarriesTheKeysOfItsCells) {
  // The server's handler adds to the list while the test waits on it, so both take the lock.
  std::mutex lock;
  std::vector<std::string> bodies;
  standin::GameServer server;
  server.On(30, 2, [&](auto&, const standin::GameRequest& request) {
    const std::lock_guard held(lock);
    bodies.push_back(request.body);
  });
  SocketConnection::instance().Connect("127.0.0.1", server.port());
  ASSERT_TRUE(WaitUntil([] { return SocketConnection::instance().connected(); }));
  AppFrame::instance().RegisterSender(30, 2, nullptr);

  Script script;
  script.Set("controller", controller);
  // A yList shorter than xList is refused before anything is sent, hence the single request below.
  // A longer one is accepted and its extra cell, here 9, is left out.
  script.Run(R"(
    fails("yList has 1 cells, and xList 2", function() controller:MapMoveSend(30, 2, 1, 3, 5, {3, 4}, {5}, false, 0) end)
    controller:MapMoveSend(30, 2, 7, 3, 5, {3, 4, 2}, {5, 6, -1, 9}, false, 0)
  )");
  ASSERT_TRUE(WaitUntil([&] {
    const std::lock_guard held(lock);
    return !bodies.empty();
  }));
  SocketConnection::instance().Disconnect(false, true);
  ASSERT_THAT(bodies, SizeIs(1));
  std::erase(bodies[0], ' ');
  // A key is x * 65536 + y: 3 * 65536 + 5 = 196613 and 4 * 65536 + 6 = 262150. The cell 2, -1
  // gives -1, not the plain sum 131071.
  EXPECT_EQ(bodies[0], R"({"k":7,"x":3,"y":5,"coordIds":[196613,262150,-1]})");
}

/// A sheet of three sprites in a bundle of its own, and the controller that loads it.
class SpriteSheetTest : public Test {
 protected:
  static constexpr const char* kSheet = "WorldMap/Trees.png";

  void SetUp() override {
    // The configuration is set before packing, and the bundles are open before loading starts,
    // because each step uses the result of the one before.
    game.config = GameFolder::kPlainBundles;
    game.PackAndOpen();
    StartAssetLoading();
  }

  /// Notes each answer as "path parm".
  AssetCallback Note() {
    return [this](const Value& path, const Value& parm) { heard.push_back(path.AsText() + " " + parm.ToString()); };
  }
  // Waits for at least `count` answers; the tests compare the whole list afterwards, so an answer
  // too many still shows.
  [[nodiscard]] bool AwaitHeard(size_t count) {
    return RunUntil([&] { return heard.size() >= count; });
  }

  // The import file cuts the picture into three sprites of 4 by 4. The table holds them under
  // their names with ".png" added, and "oak" is the first, which matters to the test of a known
  // sheet.
  GameFolder game{{{"ResourcesData/WorldMap/Trees.png", PngOf(8, 8)},
                   {"ResourcesData/WorldMap/Trees.png.import",
                    R"({"sprites": [{"name": "oak", "rect": [0, 0, 4, 4]}, {"name": "pine", "rect": [4, 0, 4, 4]},
                                    {"name": "elm", "rect": [0, 4, 4, 4]}]})"}}};
  Handle<WorldMapController> controller = SceneObject::Create("World")->AddComponent<WorldMapController>();
  std::vector<std::string> heard;
  LogCapture log;
};

TEST_F(SpriteSheetTest, CallbacksQueuedForASheetAreAnsweredInOrderOnceItLoads) {
  controller->LoadSprite(kSheet, Note(), "A");
  // The last argument asks for the load to be finished within the call. Even so, the earlier
  // request is answered first.
  controller->LoadSprite(kSheet, Note(), "B", true);
  controller->LoadSprite(kSheet, {}, "ignored");
  ASSERT_TRUE(AwaitHeard(2));
  EXPECT_THAT(heard, ElementsAre("WorldMap/Trees.png A", "WorldMap/Trees.png B"));
  for (const char* name : {"oak.png", "pine.png", "elm.png"}) {
    EXPECT_TRUE(WorldMapController::AllSpites->Get(name).As<Sprite>()) << name;
  }
  EXPECT_EQ(WorldMapController::AllSpites->Count(), 3);

  controller->LoadSprite(kSheet, Note(), "C");
  ASSERT_TRUE(AwaitHeard(3));
  // Gives a repeated answer time to arrive; the exact list and the two empty queues show that each
  // callback ran once.
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre("WorldMap/Trees.png A", "WorldMap/Trees.png B", "WorldMap/Trees.png C"));
  EXPECT_TRUE(controller->spriteActList.empty());
  EXPECT_TRUE(controller->actParamList.empty());
}

TEST_F(SpriteSheetTest, ASheetWhoseFirstSpriteIsKnownAddsNothing) {
  // A value that is no sprite, so the comparison at the end shows that the entry was not replaced.
  // The sheet's other two sprites are not added either, yet the callback is still answered.
  const Value known = New<Hashtable>();
  WorldMapController::AllSpites->Add("oak.png", known);
  controller->LoadSprite(kSheet, Note(), "A", true);
  ASSERT_TRUE(AwaitHeard(1));
  EXPECT_EQ(WorldMapController::AllSpites->Count(), 1);
  EXPECT_EQ(WorldMapController::AllSpites->Get("oak.png"), known);
}

TEST_F(SpriteSheetTest, ACallbackMayLoadAgainClearOrFailWithoutCostingTheOthers) {
  // The first callback clears the controller, loads the same sheet again and throws. "B" is still
  // called, so the callbacks being answered are out of reach of Clear and of the error, which is
  // only logged.
  controller->LoadSprite(
      kSheet,
      [&](const Value&, const Value&) {
        heard.emplace_back("first");
        controller->Clear();
        controller->LoadSprite(kSheet, Note(), "later");
        throw Error("a broken script");
      },
      "A");
  controller->LoadSprite(kSheet, Note(), "B");
  ASSERT_TRUE(AwaitHeard(3));
  // The open bundle answers the new load at once: its callback is not one of those being called.
  EXPECT_THAT(heard, ElementsAre("first", "WorldMap/Trees.png later", "WorldMap/Trees.png B"));
  EXPECT_EQ(log.Count("a broken script"), 1);
  // The load that was under way when the sprites were cleared brings them back.
  RunFrames(3);
  EXPECT_EQ(WorldMapController::AllSpites->Count(), 3);
}

TEST_F(SpriteSheetTest, AFailedLoadStillAnswersAndALateOneIsDropped) {
  // Overwrites the packed bundle under its stored name, so the load fails when it reads the file.
  Files::Write(PathData::builtinStorage() + "/" + BundleOf(kSheet)->pathGuid(), "damaged");
  const Handle<WorldMapController> other = SceneObject::Create("Other")->AddComponent<WorldMapController>();
  other->LoadSprite(kSheet, Note(), "gone");
  controller->LoadSprite(kSheet, Note(), "A");
  // Destroyed before a frame runs, so its answer would come late; the extra frames below give
  // "gone" time to appear if it were not dropped.
  other->sceneObject().DestroyNow();
  ASSERT_TRUE(AwaitHeard(1));
  RunFrames(5);
  EXPECT_THAT(heard, ElementsAre("WorldMap/Trees.png A"));
  EXPECT_EQ(WorldMapController::AllSpites->Count(), 0);
}

TEST_F(SpriteSheetTest, ClearForgetsSpritesNamesAndWaitingCallbacks) {
  Script script;
  script.Set("controller", controller);
  // The first load is still waiting when Clear runs, so its callback never fires. The second
  // passes true, so its answer is there on the very next line, without a frame between. Setting
  // either static table to nil leaves an empty table in its place, into which a later load can
  // still put its sprites.
  script.Run(R"(
    local heard = {}
    controller.SpriteNames:Add("oak")
    controller:LoadSprite("WorldMap/Trees.png", function() heard[#heard + 1] = "cleared" end, "first")
    controller:Clear()
    expect(controller.SpriteNames.Count, 0)
    frames(5)
    expect(#heard, 0)
    controller:LoadSprite("WorldMap/Trees.png", function(path, parm) heard[#heard + 1] = path .. " " .. parm end, "next", true)
    expect(heard[1], "WorldMap/Trees.png next")
    assert(WorldMapController.AllSpites["pine.png"])
    controller:Clear()
    expect(WorldMapController.AllSpites.Count, 0)

    -- A script that drops the tables leaves empty ones for the map and the restart.
    WorldMapController.AllSpites = nil
    WorldMapBaseQuad.configTable = nil
    expect(WorldMapController.AllSpites.Count, 0)
    expect(WorldMapBaseQuad.configTable.Count, 0)
    controller:LoadSprite("WorldMap/Trees.png", nil, nil, true)
    assert(WorldMapController.AllSpites["pine.png"])
    controller:Clear()
    local own = Hashtable()
    WorldMapBaseQuad.configTable = own
    assert(WorldMapBaseQuad.configTable == own, "a table of the script's own is kept")
  )");
  // Ends with the script's own table in place, so the restart has to cope with a table that C++
  // did not make.
  GameManager::clearWorldMap();
  EXPECT_EQ(WorldMapBaseQuad::configTable->Count(), 0);
}

}  // namespace
}  // namespace motte::test
