/*
 * Packs a small game around one generated model and checks that the running game can reach the
 * skinning data baked from it. The same test runs with the model in bundles and in the built-in
 * resources, and LoadedBake hides that difference. A second test asks for a bone the model lacks
 * and expects the same error from the library call and from the command-line program.
 */
#include <fmt/format.h>

#include <filesystem>

#include "Figure.h"
#include "host/anim/SkinningBake.h"
#include "host/assets/BuiltinResources.h"
#include "host/assets/Bundle.h"
#include "host/core/Error.h"
#include "host/files/Files.h"
#include "host/scene/SceneObject.h"
#include "pack/Packer.h"
#include "resources/loading/AssetManager.h"
#include "support/AssetRuntime.h"
#include "support/GameFolder.h"
#include "support/TempFolder.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

GameFolder FigureGame() {
  return GameFolder{{{"ResourcesData/LuaScript/Game/Main.lua", "return 1"},
                     {"ResourcesData/Models/Figure.gltf", figure::WriteFigure()},
                     {"ResourcesData/Models/Figure.gltf.import", figure::WriteFigureSettings()}}};
}

/// The figure's bake, from wherever the running game finds the model.
Ref<SkinningBake> LoadedBake() {
  // The load comes first because the search below sees just the bundles that are open by then. A
  // model that does not load gives a null reference, which the caller asserts on.
  if (!AssetManager::LoadAssetSync("Models/Figure.gltf").As<SceneObject>()) return {};
  for (const Ref<Bundle>& bundle : Bundle::AllOpen()) {
    if (Ref<SkinningBake> bake = SkinningBake::Among(bundle->LoadAll())) return bake;
  }
  return SkinningBake::Among(BuiltinResources::LoadAll("Models/Figure.gltf"));
}

using BakedModelTest = TestWithParam<const char*>;

TEST_P(BakedModelTest, AGameFindsTheBakeOfItsModelInBundlesAndWithout) {
  GameFolder game = FigureGame();
  // The configuration has to be set before packing, since it decides where the model ends up.
  game.config = GetParam();
  game.PackAndOpen();
  StartAssetLoading();
  const Ref<SkinningBake> bake = LoadedBake();
  ASSERT_TRUE(bake);
  // The id is derived from the model text and its import settings together, so the test can
  // compute it without the pack.
  EXPECT_EQ(bake->guid, SkinningBake::GuidOf(figure::WriteFigure(), figure::WriteFigureSettings()));
  EXPECT_EQ(bake->clips.size(), 4U);
  // The texture takes 8 bytes a texel. The product is widened before the multiplication by 8.
  EXPECT_EQ(bake->textureRawData.size(), static_cast<size_t>(bake->textureWidth * bake->textureHeight) * 8);
}

INSTANTIATE_TEST_SUITE_P(Each, BakedModelTest,
                         testing::Values(GameFolder::kPlainBundles, R"("settings": {"isResources": true})"));

TEST(BakedModelPackTest, AModelThatCannotBeBakedFailsThePackInOneLine) {
  GameFolder game = FigureGame();
  // Replaces the valid import settings with ones that name a bone the figure does not have.
  game.Write("ResourcesData/Models/Figure.gltf.import", R"({"gpuSkinning": {"exposedBones": ["Tail"]}})");
  EXPECT_THAT([&] { game.Pack(); }, ThrowsMessage<Error>(AllOf(StartsWith("ResourcesData/Models/Figure.gltf: "),
                                                               HasSubstr(R"(no bone "Tail")"))));

  const TempFolder scratch;
  // The link leads to the running test binary, and the motte program is expected in the same
  // folder.
  const std::string motte = std::filesystem::read_symlink("/proc/self/exe").replace_filename("motte");
  const std::string printed = scratch / "printed";
  const int status =
      std::system(fmt::format("{} pack {} {} >{} 2>&1", motte, game.path(), scratch / "out", printed).c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // The pattern must match the whole output, so a second line or a missing final newline fails it
  // too.
  EXPECT_THAT(Files::Read(printed),
              MatchesRegex("[^\n]*ResourcesData/Models/Figure.gltf: [^\n]*no bone \"Tail\"[^\n]*\n"));
  EXPECT_FALSE(Files::IsFolder(scratch / "out"));
}

}  // namespace
}  // namespace motte::test
