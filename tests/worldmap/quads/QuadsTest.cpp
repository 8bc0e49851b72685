/*
 * Tests the textured quads of the world map from atlas description to finished mesh. The fixture
 * builds an atlas template, a quad takes it as its prefab, and ReInit finds the description by the
 * material's name and builds the mesh, which UpdateMesh later rebuilds from the changed fields.
 * Parsed descriptions and the list of quads to step are static, so they outlive a test and have to
 * be emptied after it. Expected numbers follow from a 256 by 256 sheet and 128 pixels to a unit.
 */
#include <fmt/format.h>

#include "app/boot/GameManager.h"
#include "app/boot/GameStart.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "support/AssetRuntime.h"
#include "support/Frames.h"
#include "support/GameFolder.h"
#include "support/Pixels.h"
#include "worldmap/quads/QuadImageScript.h"
#include "worldmap/quads/QuadSprite.h"
#include "worldmap/quads/QuadTile.h"
#include "worldmap/quads/TestScript.h"
#include "worldmap/quads/TexturePackConfig.h"
#include "worldmap/quads/TexturePackMaterial.h"
#include "worldmap/quads/WorldMapUpdateManager.h"

namespace motte::test {
namespace {

// One frame entry of an atlas description. A source size of 0 stands for the frame's own size, so
// callers pass it only for a frame cut from a larger picture.
std::string FrameJson(std::string_view name, int x, int y, int w, int h, bool rotated = false, int sourceW = 0,
                      int sourceH = 0) {
  return fmt::format(
      R"("{}": {{"frame": {{"x": {}, "y": {}, "w": {}, "h": {}}}, "rotated": {}, "trimmed": false,
          "spriteSourceSize": {{"x": 0, "y": 0, "w": {}, "h": {}}}, "sourceSize": {{"w": {}, "h": {}}}}})",
      name, x, y, w, h, rotated, w, h, sourceW ? sourceW : w, sourceH ? sourceH : h);
}

// Joins the entries into a whole description; the fixed sheet size makes a texture coordinate the
// pixel divided by 256.
std::string Atlas(std::initializer_list<std::string> frames) {
  std::string joined;
  for (const std::string& frame : frames) joined += (joined.empty() ? "" : ",") + frame;
  return fmt::format(R"({{"frames": {{{}}}, "meta": {{"size": {{"w": 256, "h": 256}}}}}})", joined);
}

class QuadsTest : public Test {
 protected:
  // The templates here share the material name "map", so a description left in the table would be
  // found by the next test in place of its own.
  void TearDown() override {
    WorldMapBaseQuad::configTable->Clear();
    WorldMapUpdateManager::RemoveAll();
  }

  /// An atlas template whose material is named after the atlas.
  static Handle<SceneObject> Template(std::string_view materialName, std::string description) {
    // The material's name is the key under which the description is stored and found, so two
    // templates of one name compete for one entry.
    const Handle<SceneObject> prefab = SceneObject::Create("Atlas");
    const auto pack = prefab->AddComponent<TexturePackMaterial>();
    pack->material = Material::Create("Unlit/Transparent");
    pack->material->name = materialName;
    pack->textureJsonConfig = std::move(description);
    return prefab;
  }

  template <class Quad>
  static Handle<Quad> MakeQuad(Handle<SceneObject> prefab) {
    // The quad is not initialised here: the caller first sets its sprite or tile name, then calls
    // ReInit.
    const auto quad = SceneObject::Create("Quad")->AddComponent<Quad>();
    quad->TexturePackPrefab = prefab;
    return quad;
  }

  // The reference stays good while the quad rebuilds, as the mesh is refilled in place; tests hold
  // it across UpdateMesh and Clear.
  static const Mesh& MeshOf(const Component& quad) { return *quad.GetComponent<MeshHolder>()->sharedMesh; }

  // Quads near the origin are in this camera's view; the animation test moves one to x = 1000 to
  // take it out of sight.
  Handle<Camera> camera = MakePixelCamera(64, 48);
  Handle<SceneObject> atlas =
      Template("map", Atlas({FrameJson("a", 10, 20, 30, 40, false, 31, 41), FrameJson("b", 100, 50, 30, 40, true)}));
};

TEST_F(QuadsTest, ASpriteCutsItsFrameAroundThePivot) {
  const auto quad = MakeQuad<QuadSprite>(atlas);
  quad->SpriteNames = {"a"};
  quad->ReInit();
  // Top left, bottom left, top right, bottom right: 30 / 128 = 0.234375 wide and 40 / 128 = 0.3125
  // high, hanging down from the pivot.
  const std::vector<Vector3> plain{{0, 0, 0}, {0, -0.3125F, 0}, {0.234375F, 0, 0}, {0.234375F, -0.3125F, 0}};
  EXPECT_EQ(MeshOf(*quad).vertices(), plain);
  // Pixel rows count from the top but v from the bottom: u = 10 / 256, v = 1 - 20 / 256 =
  // 0.921875.
  EXPECT_EQ(MeshOf(*quad).uvs().front(), (Vector2{0.0390625F, 0.921875F}));
  EXPECT_EQ(MeshOf(*quad).triangles(), (std::vector<int>{1, 2, 3, 2, 1, 0}));
  EXPECT_EQ(quad->GetComponent<MeshRenderer>()->sharedMaterial(), atlas->GetComponent<TexturePackMaterial>()->material);

  quad->IsCenterSourceOrigin = true;
  quad->UpdateMesh();
  EXPECT_EQ(quad->SourceOrigin, (Vector2{15, 20}));

  // Mirrored about the pivot: the texture's right edge is on the left, and vertex 0 stays top-left.
  quad->IsCenterSourceOrigin = false;
  // UpdateMesh stored (15, 20) in this field, so it is zeroed by hand; the mirrored edge expected
  // at -30 / 128 counts from an origin of 0.
  quad->SourceOrigin = {};
  quad->IsScale = true;
  quad->UpdateMesh();
  EXPECT_EQ(MeshOf(*quad).vertices()[0], (Vector3{-0.234375F, 0, 0}));
  EXPECT_EQ(MeshOf(*quad).uvs()[0].x, 40.0F / 256);

  // A rotated frame takes h × w of the sheet, turned back.
  quad->IsScale = false;
  quad->currFrameName = "b";
  quad->UpdateMesh();
  // The frame at (100, 50) covers 40 by 30 pixels on the sheet: x from 100 to 140, and v from 256
  // - 50 = 206 down to 256 - 80 = 176. Vertex 0, the top left, takes the right end of the upper
  // edge, which undoes the turn.
  const std::vector<Vector2> turned{{140.0F / 256, 206.0F / 256},
                                    {100.0F / 256, 206.0F / 256},
                                    {140.0F / 256, 176.0F / 256},
                                    {100.0F / 256, 176.0F / 256}};
  EXPECT_EQ(MeshOf(*quad).uvs(), turned);

  // A frame that the atlas lacks leaves the mesh as it was.
  quad->currFrameName = "missing";
  quad->UpdateMesh();
  EXPECT_EQ(MeshOf(*quad).uvs(), turned);
}

TEST_F(QuadsTest, AnAnimationStepsByItsRateOnlyWhileSeen) {
  const auto quad = MakeQuad<QuadSprite>(atlas);
  quad->SpriteNames = {"a", "b"};
  quad->IsLoop = false;
  quad->ReInit();
  // Advances the clock by 0.05 s, then runs the pass that lets the quads use that time; the order
  // matters, as the name is read after both.
  const auto shown = [&] {
    RunFrames(1, 0.05);
    WorldMapUpdateManager::Update();
    return quad->currFrameName;
  };
  // The first name shows at the start and again after one period; the second after two, and there it stays.
  EXPECT_EQ(quad->currFrameName, "a");
  // A braced list evaluates its items from left to right, so these are seven successive steps. The
  // fourth reaches 0.2 s, two periods, and brings up "b".
  const std::vector<std::string> seen{shown(), shown(), shown(), shown(), shown(), shown(), shown()};
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "a", "a", "b", "b", "b", "b"}));
  EXPECT_FALSE(quad->isAnimation);

  // Out of sight, no time accumulates.
  quad->IsLoop = true;
  quad->ReInit();
  quad->sceneObject().transform().SetPosition({1000, 0, 0});
  // Ten steps make 0.5 s, long enough to change the name several times if the quad were seen.
  for (int i = 0; i < 10; ++i) shown();
  EXPECT_EQ(quad->frameIndex, 0);

  // An index that a script set out of range wraps to the first name.
  quad->sceneObject().transform().SetPosition({});
  // The wrap is a reset to 0, not a remainder: 7 % 2 = 1 would show "b" first.
  quad->frameIndex = 7;
  // Three steps cover one period but not two, so the index moves on once, from 0 to 1.
  for (int i = 0; i < 3; ++i) shown();
  EXPECT_EQ(quad->currFrameName, "a");
  EXPECT_EQ(quad->frameIndex, 1);

  // Names that a script took away end the animation on the name shown.
  quad->SpriteNames.clear();
  for (int i = 0; i < 3; ++i) shown();
  EXPECT_FALSE(quad->isAnimation);
  EXPECT_EQ(quad->currFrameName, "a");
}

TEST_F(QuadsTest, ATileIsADiamondOfItsFramesSideMiddles) {
  const auto tile = MakeQuad<QuadTile>(atlas);
  tile->TileResName = "a";
  tile->ReInit();
  const Mesh& mesh = MeshOf(*tile);
  EXPECT_EQ(mesh.vertices(), (std::vector<Vector3>{{0, 0.5F, 0}, {-1, 0, 0}, {1, 0, 0}, {0, -0.5F, 0}}));
  // The top corner samples the middle of the frame's upper side: x = 10 + 30 / 2 = 25, v = 256 -
  // 20 = 236. The bottom one is 40 pixels lower, at 196.
  EXPECT_EQ(mesh.uvs()[0], (Vector2{25.0F / 256, 236.0F / 256}));
  EXPECT_EQ(mesh.uvs()[3], (Vector2{25.0F / 256, 196.0F / 256}));
  EXPECT_EQ(mesh.colors(), std::vector<Color>(4, kWhite));
  // The mask darkens through the vertex colours, which change when the mesh is next updated, not
  // when the flag is set.
  tile->ShowMask = true;
  tile->UpdateMesh();
  EXPECT_EQ(mesh.colors(), std::vector<Color>(4, (Color{0.75F, 0.75F, 0.75F, 1})));
  tile->Clear();
  EXPECT_TRUE(mesh.vertices().empty());
}

TEST_F(QuadsTest, QuadsOfOneMaterialShareOneDescription) {
  const auto other = Template("map", Atlas({FrameJson("c", 0, 0, 8, 8)}));
  const auto first = MakeQuad<QuadTile>(atlas);
  const auto second = MakeQuad<QuadTile>(other);
  first->TileResName = "a";
  second->TileResName = "a";
  // The order decides whose text is kept. The first quad stores the description with "a" and "b";
  // the second finds it under "map" and never gets its own template's "c".
  first->ReInit();
  second->ReInit();
  EXPECT_EQ(first->TextureConfig, second->TextureConfig);
  EXPECT_TRUE(second->TextureConfig->GetFrameInfoByName("a"));

  // A private material keeps the atlas's name, so it finds the same description.
  const auto own = MakeQuad<UIQuadTile>(other);
  own->TileResName = "a";
  own->ReInit();
  EXPECT_NE(own->mat, other->GetComponent<TexturePackMaterial>()->material);
  EXPECT_EQ(own->TextureConfig, first->TextureConfig);
}

TEST_F(QuadsTest, TheUpdatePassSkipsTheInactiveAndForgetsTheGone) {
  const auto a = MakeQuad<QuadSprite>(atlas);
  const auto b = MakeQuad<QuadSprite>(atlas);
  WorldMapUpdateManager::AddItem(a);
  // Adding a quad twice must leave one entry, or it would be stepped twice in a pass.
  WorldMapUpdateManager::AddItem(a);
  WorldMapUpdateManager::AddItem(b);
  EXPECT_EQ(WorldMapUpdateManager::behaviourList.size(), 2U);
  a->sceneObject().SetActive(false);
  b->sceneObject().Destroy();
  RunFrames();
  WorldMapUpdateManager::Update();
  // An inactive quad keeps its place so that it can go on when active again; a destroyed one is
  // dropped by the pass.
  EXPECT_EQ(WorldMapUpdateManager::behaviourList, (std::vector<Handle<WorldMapBaseQuad>>{a}));
}

TEST_F(QuadsTest, TheFrameStepsTheQuadsAndARestartForgetsTheDescriptions) {
  const auto quad = MakeQuad<QuadSprite>(atlas);
  quad->SpriteNames = {"a", "b"};
  quad->ReInit();
  // The same four steps of 0.05 s that bring up "b" in the animation test, here driven by the
  // game's own frame function.
  for (int i = 0; i < 4; ++i) {
    RunFrames(1, 0.05);
    GameStart::updateWorldMap();
  }
  EXPECT_EQ(quad->currFrameName, "b");
  EXPECT_EQ(WorldMapBaseQuad::configTable->Count(), 1);
  GameManager::clearWorldMap();
  EXPECT_EQ(WorldMapBaseQuad::configTable->Count(), 0);
}

TEST_F(QuadsTest, DescriptionsLoadedAheadWinOverTheTemplatesAndTakeEachNameOnce) {
  GameFolder game({{"ResourcesData/Atlases/map.json", Atlas({FrameJson("ahead", 0, 0, 64, 32)})},
                   {"ResourcesData/Atlases/fog.json", Atlas({FrameJson("mist", 0, 0, 8, 8)})}});
  // The bundle settings have to be in place before the folder is packed, and the loader started
  // before a description is requested.
  game.config = GameFolder::kPlainBundles;
  game.PackAndOpen();
  StartAssetLoading();
  // The two lists run in parallel: a path without the "ResourcesData/" prefix, and the name to
  // store its description under.
  WorldMapBaseQuad::LoadPackConfig(*ArrayList::Of({"Atlases/map.json"}), *ArrayList::Of({"map"}));

  // The template's own text has no frame "ahead"; the description loaded under its material's name does.
  const auto quad = MakeQuad<QuadSprite>(atlas);
  quad->SpriteNames = {"ahead"};
  quad->ReInit();
  EXPECT_EQ(quad->TextureConfig.get(), WorldMapBaseQuad::configTable->Get("map").As<TexturePackConfig>());
  // The frame "ahead" is 64 pixels wide, and 64 / 128 = 0.5.
  EXPECT_EQ(MeshOf(*quad).vertices()[2], (Vector3{0.5F, 0, 0}));

  // A name that is taken fails the call, after the entries before it.
  EXPECT_THAT(
      [] {
        WorldMapBaseQuad::LoadPackConfig(*ArrayList::Of({"Atlases/fog.json", "Atlases/map.json"}),
                                         *ArrayList::Of({"fog", "map"}));
      },
      ThrowsMessage<Error>(HasSubstr("already there")));
  // Nothing is rolled back: "fog" was stored before "map" failed, and the earlier "map" is still
  // the same object.
  EXPECT_TRUE(WorldMapBaseQuad::configTable->Get("fog").As<TexturePackConfig>()->GetFrameInfoByName("mist"));
  EXPECT_EQ(quad->TextureConfig.get(), WorldMapBaseQuad::configTable->Get("map").As<TexturePackConfig>());
}

TEST_F(QuadsTest, TheToolComponentsAndTheMaterialMakerKeepTheirShapes) {
  // The wrapping check's quad repeats its texture twice each way.
  const auto check = SceneObject::Create("Check")->AddComponent<TestScript>();
  // The component builds its mesh once frames run, so there is nothing to read before this.
  RunFrames();
  const Mesh& quad = MeshOf(*check);
  EXPECT_EQ(quad.vertices(), (std::vector<Vector3>{{0, 0.5F, 0}, {0, -0.5F, 0}, {1, 0.5F, 0}, {1, -0.5F, 0}}));
  EXPECT_EQ(quad.uvs(), (std::vector<Vector2>{{0, 2}, {0, 0}, {2, 2}, {2, 0}}));
  EXPECT_EQ(quad.triangles(), (std::vector<int>{1, 2, 3, 2, 1, 0}));

  // The data component's sample is six frames of a 512 × 512 sheet.
  const auto image = SceneObject::Create("Image")->AddComponent<QuadImageScript>();
  const TexturePackConfig sample(image->SpriteSetting);
  EXPECT_EQ(sample.TextureWidth(), 512);
  EXPECT_EQ(sample.FramesTable->Count(), 6);
  EXPECT_EQ(image->PixelsPreUnit, 128);
  EXPECT_TRUE(image->SpriteName.empty());

  // Without a shader there is no material: the maker returns null and does not throw.
  EXPECT_FALSE(UIQuadSprite::GenerateMaterial(nullptr));
  const Ref<Shader> shader = Shader::Find("Unlit/Transparent");
  const Ref<Material> made = UIQuadTile::GenerateMaterial(shader);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->shader(), shader);
}

TEST_F(QuadsTest, BadDescriptionsAreRefused) {
  EXPECT_THAT([] { TexturePackConfig(R"({"frames": {}})"); }, ThrowsMessage<Error>(HasSubstr("no object \"meta\"")));
  EXPECT_THAT([] { TexturePackConfig(R"({"frames": {}, "meta": {"size": {"w": 1.5, "h": 2}}})"); },
              ThrowsMessage<Error>(HasSubstr("not a whole number")));
  // An atlas without frames is valid; looking up a name in it gives null, unlike the malformed
  // texts above, which throw.
  const TexturePackConfig empty(R"({"frames": {}, "meta": {"size": {"w": 4, "h": 2}}})");
  EXPECT_EQ(empty.TextureWidth(), 4);
  EXPECT_FALSE(empty.GetFrameInfoByName("a"));
  // A prefab that carries no TexturePackMaterial is accepted when assigned and fails only at
  // ReInit.
  const auto bare = MakeQuad<QuadSprite>(SceneObject::Create("No atlas"));
  bare->SpriteNames = {"a"};
  EXPECT_THROW(bare->ReInit(), Error);
}

}  // namespace
}  // namespace motte::test
