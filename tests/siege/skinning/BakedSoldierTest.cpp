/*
 * Tests the baked figure in two ways: loaded as assets from a packed game, and drawn as a picture.
 * The first test opens a game folder, instantiates a soldier from its template and compares the
 * player with the bake, once for each configuration. The picture test decodes the figure directly
 * and puts soldiers before a camera. For a picture, the skinning pass has to run before the frame
 * is drawn, which Draw takes care of.
 */
#include "Figure.h"
#include "host/anim/SkinningBake.h"
#include "host/assets/AssetKind.h"
#include "host/render/Camera.h"
#include "host/render/Drawing.h"
#include "host/render/MeshHolder.h"
#include "host/render/Screen.h"
#include "resources/loading/AssetManager.h"
#include "siege/skinning/SkinningFixture.h"
#include "support/AssetRuntime.h"
#include "support/GameFolder.h"
#include "support/Pixels.h"

namespace motte::test {
namespace {

/// A game whose soldier template plays the baked figure.
GameFolder SoldierGame() {
  // Animation, mesh and texture data all name the same model file, so each field must pick the
  // object of its own type from it.
  return GameFolder{{{"ResourcesData/LuaScript/Game/Main.lua", "return 1"},
                     {"ResourcesData/Models/Figure.gltf", figure::WriteFigure()},
                     {"ResourcesData/Models/Figure.gltf.import", figure::WriteFigureSettings()},
                     {"ResourcesData/Units/Soldier.mat", R"({"shader": "Unlit/Color"})"},
                     {"ResourcesData/Units/Soldier.prefab", R"({"components": [{"class": "GPUSkinningPlayerMono",
                        "anim": "Models/Figure.gltf", "mesh": "Models/Figure.gltf", "mtrl": "Units/Soldier.mat",
                        "textureRawData": "Models/Figure.gltf", "defaultPlayingClipIndex": 1}]})"}}};
}

using BakedSoldierTest = TestWithParam<const char*>;

TEST_P(BakedSoldierTest, ATemplatePlaysTheBakeOfItsModel) {
  GameFolder game = SoldierGame();
  // The configuration must be set before the folder is packed, since it is part of what is opened.
  game.config = GetParam();
  game.PackAndOpen();
  StartAssetLoading();
  const Ref<SceneObject> original = AssetManager::LoadAssetSync("Units/Soldier.prefab").As<SceneObject>();
  ASSERT_TRUE(original);
  const Handle<SceneObject> soldier = SceneObject::Instantiate(*original);
  RunFrames();  // it builds its player when it first runs

  const Handle<GPUSkinningPlayerMono> mono = soldier->GetComponent<GPUSkinningPlayerMono>();
  ASSERT_TRUE(mono->Player());
  const GPUSkinningAnimation& anim = *mono->anim;
  // The guid follows from the model's bytes and settings, so writing the figure again must give
  // the same one.
  EXPECT_EQ(anim.guid, SkinningBake::GuidOf(figure::WriteFigure(), figure::WriteFigureSettings()));
  EXPECT_EQ(anim.clips.size(), 4U);
  // Each texel of the animation texture takes 8 bytes.
  EXPECT_EQ(mono->textureRawData->bytes().size(), static_cast<size_t>(anim.textureWidth * anim.textureHeight) * 8);
  EXPECT_FALSE(mono->mesh->boneWeights().empty()) << "the skinned mesh";
  // The template asks for clip index 1, so the second clip must play without a call to Play.
  EXPECT_EQ(mono->Player()->PlayingClipName(), anim.clips[1]->name);
  ASSERT_EQ(mono->Player()->Joints().size(), 1U);
  EXPECT_EQ(mono->Player()->Joints().front()->sceneObject().name, "Weapon");

  const GPUSkinningClip* attack = anim.FindClip("attack");
  ASSERT_TRUE(attack);
  ASSERT_EQ(attack->events.size(), 1U);
  EXPECT_EQ(attack->events[0]->frameIndex, 15);
  std::vector<int> events;
  mono->Player()->AddAnimEventHandler([&](Ref<GPUSkinningPlayer>, int id) { events.push_back(id); });
  // There is no camera in this test, so the player must animate without being seen.
  mono->Player()->SetCullingMode(GPUSKinningCullingMode::AlwaysAnimate);
  mono->Player()->Play("attack");
  // Runs 40 steps of 1/30 s, past the end of the attack. The event at frame 15 must come once, and
  // the last frame must stay shown.
  for (int i = 0; i < 40; ++i) mono->Player()->Update(1.0F / 30);
  EXPECT_EQ(events, std::vector<int>{1});
  EXPECT_EQ(ShownFrame(*mono->Player()).x, static_cast<float>(attack->frameCount() - 1));
}

// Runs the test for plain bundles and again with the isResources setting, which must give the same
// soldier.
INSTANTIATE_TEST_SUITE_P(Each, BakedSoldierTest,
                         testing::Values(GameFolder::kPlainBundles, R"("settings": {"isResources": true})"));

}  // namespace
}  // namespace motte::test

namespace motte::test {
namespace {

/// The figure's bake as its model file holds it, decoded in this process.
struct BakedFigure {
  BakedFigure() {
    const AssetFile file{.name = "Figure",
                         .path = "Models/Figure.gltf",
                         .bytes = figure::WriteFigure(),
                         .settings = figure::WriteFigureSettings()};
    const AssetResolver resolver = [](const AssetFile&, std::string_view) { return Values(); };
    const Values objects = AssetKind::Decode(Decoding{.file = file, .resolver = resolver});
    // Relies on the decoded objects containing a bake; the result is used without a check.
    mesh = SkinningBake::Among(objects)->mesh;
    for (const Value& each : objects) {
      if (auto* found = const_cast<GPUSkinningAnimation*>(each.As<GPUSkinningAnimation>())) anim = found;
      if (auto* found = const_cast<TextAsset*>(each.As<TextAsset>())) textureRawData = found;
    }
  }

  Ref<GPUSkinningAnimation> anim;
  Ref<Mesh> mesh;
  Ref<TextAsset> textureRawData;
};

// Reads both pictures at the first one's coordinates, so they must have the same size. Any
// difference in colour counts.
int DifferingPixels(const Image& a, const Image& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += a.at(x, y) == b.at(x, y) ? 0 : 1;
  }
  return count;
}

/// Soldiers of the baked figure in a row before the main camera, drawn by the built-in GPU-skinning shader.
class SoldierPictureTest : public Test {
 protected:
  SoldierPictureTest() {
    Screen::SetDisplaySize(128, 96);
    const Handle<SceneObject> eye = SceneObject::Create("Camera");
    eye->tag = "MainCamera";
    const Handle<Camera> camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 40;
    camera->nearClip = 0.1F;
    camera->farClip = 50;
    const Bounds& bounds = figure.anim->bounds;
    // At 1.6 figure heights and a 40 degree view, about 1.16 heights are visible, so the whole
    // figure fits with a little room.
    eye->transform().SetPosition({0, bounds.center.y, -1.6F * bounds.size.y});
    material->SetMainTexture(Texture::White());
  }

  Handle<GPUSkinningPlayerMono> AddSoldier(float x, const std::string& clip, float normalizedTime) {
    const Handle<SceneObject> object = SceneObject::Create("Soldier");
    // Sideways places scale with the figure: x = 1.2 lies 0.48 of its height from the middle.
    object->transform().SetPosition({x * figure.anim->bounds.size.y * 0.4F, 0, 0});
    object->transform().SetRotation(Quaternion::AngleAxis(180, {0, 1, 0}));  // facing the camera
    const Handle<GPUSkinningPlayerMono> mono = object->AddComponent<GPUSkinningPlayerMono>();
    mono->Init(figure.anim, figure.mesh, material, figure.textureRawData);
    mono->Player()->Play(clip);
    // Set after Play, because it applies to the clip now playing.
    mono->Player()->SetNormalizedTime(normalizedTime);
    return mono;
  }

  /// Steps the players as the game's frame does, and gives the draw calls of the frame and its picture.
  std::pair<int64_t, Image> Draw() {
    GPUSkinningPlayerMono::StaticUpdate();
    // The counter keeps running, so the calls of this frame are the difference around DrawFrame.
    const int64_t before = Drawing::drawCalls();
    Image picture = DrawFrame();
    return {Drawing::drawCalls() - before, std::move(picture)};
  }

  BakedFigure figure;
  // All soldiers share this one material, which lets them go into a single instanced call.
  Ref<Material> material = Material::Create("GPUSkinning/Unlit");
};

TEST_F(SoldierPictureTest, SoldiersInDifferentFramesAreOneInstancedCallAndShowTheirPoses) {
  AddSoldier(-1.2F, "stand", 0);
  const Handle<GPUSkinningPlayerMono> attacker = AddSoldier(0, "attack", 0);
  AddSoldier(1.2F, "run", 0.5F);
  RunFrames();  // the culling group finds them in view
  const auto [calls, picture] = Draw();
  EXPECT_EQ(calls, 1) << "one material, one mesh";

  // The attacker swings: its pixels differ from those of its first frame.
  attacker->Player()->SetNormalizedTime(0.5F);
  // The attacker alone is given a new time, and the call count must stay at 1 when its pose
  // changes.
  const auto [swingCalls, swing] = Draw();
  EXPECT_EQ(swingCalls, 1);
  // The picture has 128 * 96 = 12288 pixels; asking for more than 20 changed ones rules out a
  // stray difference.
  EXPECT_GT(DifferingPixels(picture, swing), 20);
}

}  // namespace
}  // namespace motte::test
