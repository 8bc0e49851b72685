#include "Figure.h"
#include "host/anim/SkinningBake.h"
#include "host/render/MeshHolder.h"
#include "resources/loading/AssetManager.h"
#include "siege/skinning/SkinningFixture.h"
#include "support/AssetRuntime.h"
#include "support/GameFolder.h"

namespace motte::test {
namespace {

/// A game whose soldier template plays the baked figure.
GameFolder SoldierGame() {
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
  EXPECT_EQ(anim.guid, SkinningBake::GuidOf(figure::WriteFigure(), figure::WriteFigureSettings()));
  EXPECT_EQ(anim.clips.size(), 4U);
  EXPECT_EQ(mono->textureRawData->bytes().size(), static_cast<size_t>(anim.textureWidth * anim.textureHeight) * 8);
  EXPECT_FALSE(mono->mesh->boneWeights().empty()) << "the skinned mesh";
  EXPECT_EQ(mono->Player()->PlayingClipName(), anim.clips[1]->name);
  ASSERT_EQ(mono->Player()->Joints().size(), 1U);
  EXPECT_EQ(mono->Player()->Joints().front()->sceneObject().name, "Weapon");

  const GPUSkinningClip* attack = anim.FindClip("attack");
  ASSERT_TRUE(attack);
  ASSERT_EQ(attack->events.size(), 1U);
  EXPECT_EQ(attack->events[0]->frameIndex, 15);
  std::vector<int> events;
  mono->Player()->AddAnimEventHandler([&](Ref<GPUSkinningPlayer>, int id) { events.push_back(id); });
  mono->Player()->SetCullingMode(GPUSKinningCullingMode::AlwaysAnimate);
  mono->Player()->Play("attack");
  for (int i = 0; i < 40; ++i) mono->Player()->Update(1.0F / 30);
  EXPECT_EQ(events, std::vector<int>{1});
  EXPECT_EQ(ShownFrame(*mono->Player()).x, static_cast<float>(attack->frameCount() - 1));
}

INSTANTIATE_TEST_SUITE_P(Each, BakedSoldierTest,
                         testing::Values(GameFolder::kPlainBundles, R"("settings": {"isResources": true})"));

}  // namespace
}  // namespace motte::test
