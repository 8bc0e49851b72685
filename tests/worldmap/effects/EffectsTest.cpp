#include <fmt/format.h>

#include "app/boot/GameManager.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "worldmap/effects/BirdEffectQuadSprite.h"
#include "worldmap/effects/QuadUVAnimation.h"
#include "worldmap/quads/QuadSprite.h"
#include "worldmap/quads/TexturePackMaterial.h"
#include "worldmap/quads/WorldMapUpdateManager.h"

namespace motte::test {
namespace {

std::string Atlas(std::string_view firstName) {
  return fmt::format(R"({{"meta": {{"size": {{"w": 256, "h": 256}}}}, "frames": {{
      "{}": {{"frame": {{"x": 10, "y": 20, "w": 30, "h": 40}}, "rotated": false, "trimmed": false,
              "spriteSourceSize": {{"x": 0, "y": 0}}, "sourceSize": {{"w": 30, "h": 40}}}},
      "b": {{"frame": {{"x": 100, "y": 50, "w": 30, "h": 40}}, "rotated": true, "trimmed": false,
             "spriteSourceSize": {{"x": 0, "y": 0}}, "sourceSize": {{"w": 30, "h": 40}}}}}}}})",
                     firstName);
}

class EffectsTest : public Test {
 protected:
  void TearDown() override {
    WorldMapBaseQuad::configTable->Clear();
    BirdEffectQuadSprite::configTable->Clear();
    WorldMapUpdateManager::RemoveAll();
  }

  static Handle<SceneObject> Template(std::string description) {
    const Handle<SceneObject> prefab = SceneObject::Create("Atlas");
    const auto pack = prefab->AddComponent<TexturePackMaterial>();
    pack->material = Material::Create("Unlit/Transparent");
    pack->material->name = "effects";
    pack->textureJsonConfig = std::move(description);
    return prefab;
  }

  template <class Quad>
  static Handle<Quad> MakeQuad(const Handle<SceneObject>& prefab, std::vector<std::string> names) {
    const auto quad = SceneObject::Create("Quad")->AddComponent<Quad>();
    quad->TexturePackPrefab = prefab;
    quad->SpriteNames = std::move(names);
    return quad;
  }

  static const Mesh& MeshOf(const Component& quad) { return *quad.GetComponent<MeshHolder>()->sharedMesh; }

  Handle<Camera> camera = MakePixelCamera(64, 48);
  Handle<SceneObject> atlas = Template(Atlas("a"));
};

TEST_F(EffectsTest, AnEffectQuadIsTintedAndMirrorsOnRequest) {
  const auto quad = MakeQuad<BirdEffectQuadSprite>(atlas, {"a"});
  quad->color = {1, 0, 0, 0.5F};
  quad->ReInit();
  const Mesh& mesh = MeshOf(*quad);
  EXPECT_EQ(mesh.colors(), std::vector<Color>(4, (Color{1, 0, 0, 0.5F})));
  EXPECT_EQ(mesh.vertices(),
            (std::vector<Vector3>{{0, 0, 0}, {0, -0.3125F, 0}, {0.234375F, 0, 0}, {0.234375F, -0.3125F, 0}}));
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{1, 2, 3, 2, 1, 0}));
  EXPECT_EQ(quad->GetComponent<MeshRenderer>()->sharedMaterial(), atlas->GetComponent<TexturePackMaterial>()->material);

  // The tint shows at the next ReInit, and a mirrored quad keeps vertex 0 top-left with the texture's right edge.
  quad->color = kWhite;
  quad->IsResve = true;
  EXPECT_EQ(mesh.colors()[0], (Color{1, 0, 0, 0.5F}));
  quad->ReInit();
  EXPECT_EQ(mesh.colors(), std::vector<Color>(4, kWhite));
  EXPECT_EQ(mesh.vertices()[0], (Vector3{-0.234375F, 0, 0}));
  EXPECT_EQ(mesh.vertices()[3], (Vector3{0, -0.3125F, 0}));
  EXPECT_EQ(mesh.uvs()[0], (Vector2{40.0F / 256, 236.0F / 256}));

  // Given back to a pool and taken again, it has its triangles back.
  quad->Clear();
  EXPECT_TRUE(mesh.triangles().empty());
  quad->TexturePackPrefab = atlas;
  quad->ReInit();
  EXPECT_EQ(mesh.triangles().size(), 6U);

  Script script;
  script.Set("atlas", atlas);
  script.Run(R"(
    local quad = Host.SceneObject("Effect"):AddComponent(BirdEffectQuadSprite)
    quad.TexturePackPrefab, quad.SpriteNames, quad.IsResve = atlas, {"a", "b"}, true
    quad.color = Host.Color(0, 1, 0, 1)
    quad:ReInit()
    expect(quad.mat.name, "effects")
    expect(quad.color.g, 1)
    quad:UpdateHandler()
    quad:Clear()
    expect(quad.TexturePackPrefab, nil)
  )");
}

TEST_F(EffectsTest, AnEffectAnimatesOutOfSight) {
  const auto quad = MakeQuad<BirdEffectQuadSprite>(atlas, {"a", "b"});
  quad->IsLoop = false;
  quad->ReInit();
  quad->sceneObject().transform().SetPosition({1000, 0, 0});
  const auto shown = [&] {
    RunFrames(1, 0.05);
    WorldMapUpdateManager::Update();
    return quad->currFrameName;
  };
  const std::vector<std::string> seen{shown(), shown(), shown(), shown(), shown(), shown()};
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "a", "a", "b", "b", "b"}));
  EXPECT_FALSE(quad->GetComponent<MeshRenderer>()->isVisible());
  EXPECT_FALSE(quad->isAnimation);
  EXPECT_EQ(MeshOf(*quad).uvs()[1], (Vector2{100.0F / 256, 206.0F / 256}));

  // An index that a script set out of range wraps to the first name.
  quad->IsLoop = true;
  quad->ReInit();
  quad->frameIndex = -3;
  for (int i = 0; i < 2; ++i) shown();
  EXPECT_EQ(quad->currFrameName, "a");
  EXPECT_EQ(quad->frameIndex, 1);
}

TEST_F(EffectsTest, EffectsParseEachAtlasOnceInTheirOwnCache) {
  const auto map = MakeQuad<QuadSprite>(atlas, {"a"});
  map->ReInit();
  const auto first = MakeQuad<BirdEffectQuadSprite>(atlas, {"a"});
  const auto second = MakeQuad<BirdEffectQuadSprite>(Template(Atlas("other")), {"a"});
  first->ReInit();
  second->ReInit();
  EXPECT_NE(first->TextureConfig, map->TextureConfig);
  EXPECT_EQ(second->TextureConfig, first->TextureConfig);
  EXPECT_EQ(BirdEffectQuadSprite::configTable->Count(), 1);
  EXPECT_EQ(WorldMapBaseQuad::configTable->Count(), 1);
  // The second template's own text was never read: it shows the frame of the first one's.
  EXPECT_EQ(MeshOf(*second).vertices(), MeshOf(*first).vertices());

  // A restart forgets both, since the bundles that held the atlases may change.
  GameManager::clearWorldMap();
  EXPECT_EQ(BirdEffectQuadSprite::configTable->Count(), 0);
  EXPECT_EQ(WorldMapBaseQuad::configTable->Count(), 0);
}

class FlipBookTest : public EffectsTest {
 protected:
  /// A quad in sight with a 512 × 256 texture, its corners bottom-left, top-right, bottom-right, top-left.
  Handle<QuadUVAnimation> MakeFlipBook(const std::function<void(QuadUVAnimation&)>& setUp) {
    const Handle<SceneObject> object = SceneObject::Create("Flip-book");
    object->SetActive(false);
    shared = New<Mesh>();
    shared->SetVertices({{-8, -8, 0}, {8, 8, 0}, {8, -8, 0}, {-8, 8, 0}});
    shared->SetUvs({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    shared->SetTriangles({0, 3, 1, 0, 1, 2});
    object->AddComponent<MeshHolder>()->sharedMesh = shared;
    const auto renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Material::Create("Unlit/Texture"));
    renderer->sharedMaterial()->SetMainTexture(SolidTexture(kWhite, 512, 256));
    const auto flipBook = object->AddComponent<QuadUVAnimation>();
    setUp(*flipBook);
    object->SetActive(true);
    return flipBook;
  }

  /// The bottom-left texture coordinate shown, in tiles of 128 pixels.
  static Vector2 Shown(const QuadUVAnimation& flipBook) {
    const Vector2 corner = flipBook.quadMesh->uvs()[0];
    return {corner.x * 4, corner.y * 2};
  }

  Ref<Mesh> shared;
};

TEST_F(FlipBookTest, FramesRunAlongTheRowsOfTheGrid) {
  const auto frame5 = MakeFlipBook([](QuadUVAnimation& f) {
    f.Cols = 4;
    f.TileCount = 8;
    f.OffsetIndex = 5;
  });
  EXPECT_EQ(frame5->UVTileWidth, 0.25F);
  const std::vector<Vector2> corners{{0.25F, 0}, {0.5F, 0.5F}, {0.5F, 0}, {0.25F, 0.5F}};
  EXPECT_EQ(std::vector<Vector2>(frame5->quadMesh->uvs()), corners);
  // The mesh became the object's own; the one it came with is untouched.
  EXPECT_NE(frame5->quadMesh, shared);
  EXPECT_EQ(shared->uvs()[0], (Vector2{0, 0}));

  struct Case {
    int cols, offset, startX, startY;
    Vector2 shown;
  };
  const Case cases[] = {
      {4, 0, 0, 0, {0, 1}},      // the top-left tile
      {4, 2, 0, 0, {2, 1}},      // column 2 of row 0
      {4, 4, 0, 0, {0, 0}},      // the next row down
      {4, -1, 0, 0, {3, 2}},     // before the first tile: the row above, counted from the right
      {0, 1, 0, 0, {0, 0}},      // no columns count as one
      {4, 1, 128, 128, {2, 0}},  // the grid starts one tile in and one down
  };
  for (const Case& c : cases) {
    const auto flipBook = MakeFlipBook([&](QuadUVAnimation& f) {
      f.Cols = c.cols;
      f.OffsetIndex = c.offset;
      f.StartX = c.startX;
      f.StartY = c.startY;
    });
    EXPECT_EQ(Shown(*flipBook), c.shown) << "Cols " << c.cols << ", offset " << c.offset;
  }
}

TEST_F(FlipBookTest, AClipThatDoesNotLoopStopsOnItsLastFrame) {
  const auto flipBook = MakeFlipBook([](QuadUVAnimation& f) {
    f.Cols = 4;
    f.TileCount = 3;
    f.Fps = 16;
    f.IsLoop = false;
  });
  std::vector<float> columns{Shown(*flipBook).x};
  for (int i = 0; i < 8; ++i) {
    RunFrames();
    columns.push_back(Shown(*flipBook).x);
  }
  EXPECT_EQ(columns, (std::vector<float>{0, 0, 1, 1, 2, 2, 2, 2, 2}));
  EXPECT_FALSE(flipBook->isCorutineStarted);

  // Enabled again, it does not play again.
  flipBook->SetEnabled(false);
  flipBook->SetEnabled(true);
  RunFrames(4);
  EXPECT_EQ(Shown(*flipBook).x, 2);

  // An index past the clip wraps to its first frame, and the clip plays out from there.
  flipBook->frameIndex = 7;
  flipBook->SetEnabled(false);
  flipBook->SetEnabled(true);
  EXPECT_EQ(Shown(*flipBook).x, 0);
  RunFrames(8);
  EXPECT_EQ(Shown(*flipBook).x, 2);
  EXPECT_FALSE(flipBook->isCorutineStarted);

  // Without frames there is nothing to play.
  const auto empty = MakeFlipBook([](QuadUVAnimation& f) {
    f.TileCount = 0;
    f.IsLoop = false;
  });
  EXPECT_FALSE(empty->isCorutineStarted);
}

TEST_F(FlipBookTest, ALoopPausesOutOfSightAndGoesOnWithItsNextFrame) {
  const auto flipBook = MakeFlipBook([](QuadUVAnimation& f) {
    f.Cols = 4;
    f.TileCount = 4;
    f.Fps = 32;
  });
  RunFrames(2);
  EXPECT_EQ(Shown(*flipBook).x, 2);
  flipBook->transform().SetPosition({1000, 0, 0});
  RunFrames(2);  // drawn out of sight, then told so
  const float paused = Shown(*flipBook).x;
  RunFrames(10);
  EXPECT_EQ(Shown(*flipBook).x, paused);
  EXPECT_FALSE(flipBook->isCorutineStarted);

  flipBook->transform().SetPosition({});
  RunFrames();  // drawn in sight, and told so at the frame's end
  EXPECT_EQ(Shown(*flipBook).x, std::fmod(paused + 1, 4.0F));
  RunFrames();
  EXPECT_EQ(Shown(*flipBook).x, std::fmod(paused + 2, 4.0F));
}

}  // namespace
}  // namespace motte::test
