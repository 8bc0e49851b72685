/*
 * Plays one scripted game under several pack configurations, so that scripts, text, textures and
 * materials load the same way wherever the packer put them. The story holds the checks and runs
 * inside the game; the C++ side just picks the configuration and expects a good end. The last test
 * covers requiring a script without its extension.
 */
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// The callback wraps the asset in a table, so even a nil asset ends the wait and fails at the
// check instead of hanging. The material's texture must be the very object that a load by path
// returns.
constexpr const char* kStory = R"(
  local assets = GameFrameWork.AssetManager
  local function load(path)
    local answer
    assets.LoadAsset(path, function(asset) answer = {asset} end)
    return await(function() return answer end)[1]
  end
  expect(require "LuaScript/Game/Util.lua", "script")
  expect(require "Config/units_jit.lua", "table")
  expect(assets.LoadTextFileStringSync("Config/notes.txt"), "text")
  expect(load("Stone.png").width, 4)
  expect(load("Stone.mat").mainTexture, assets.LoadAssetSync("Stone.png"))
)";

const std::map<std::string, std::string> kFiles{
    {"ResourcesData/LuaScript/Game/Util.lua", "return 'script'"},
    {"ResourcesData/Config/units_jit.lua", "return 'table'"},
    {"ResourcesData/Config/notes.txt", "text"},
    {"ResourcesData/Stone.png", PngOf(4, 4)},
    {"ResourcesData/Stone.mat", R"({"shader": "Unlit/Texture", "values": {"_MainTex": "Stone.png"}})"},
};

using LoadingModesTest = TestWithParam<const char*>;

TEST_P(LoadingModesTest, ThePackagePlaysAtItsFirstStartAndItsSecond) {
  ScriptedGame game(kStory, kFiles);
  game.config = GetParam();
  // The same game object is played twice without being rebuilt, so the second start meets whatever
  // the first one left behind.
  EXPECT_THAT(game.Play(), EndsWell());
  EXPECT_THAT(game.Play(), EndsWell());
}

INSTANTIATE_TEST_SUITE_P(Each, LoadingModesTest,
                         testing::Values(R"("settings": {"luaCode": 1234}, "archiveParts": 3)",
                                         R"("unarchived": ["Assets"], "uncompressed": ["Config"], "assetPack": true)",
                                         R"("settings": {"isResources": true})",
                                         R"("settings": {"isScriptResource": true})",
                                         R"("settings": {"isScriptResource": true, "isRelease": false})"));

TEST(ScriptBundleTest, AScriptThatIsRequiredWithoutItsExtensionIsUnscrambled) {
  EXPECT_THAT(ScriptedGame(R"(expect(require "LuaScript/Game/Util", "script"))", kFiles).Play(), EndsWell());
}

}  // namespace
}  // namespace motte::test
