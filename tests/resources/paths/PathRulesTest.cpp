/*
 * Pins down the string rules that map an asset path to its bundle, its name inside the bundle and
 * its place under the resources root. The functions are called on plain strings and no asset has
 * to exist. Backslashes and slashes are treated alike, and folder suffixes such as "_A" or "_F"
 * decide how files are grouped.
 */
#include "resources/paths/Scrambling.h"
#include "resources/paths/TypeAB.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(PathRulesTest, MarkersDecideTheBundleAndTheAssetName) {
  const std::string root = "Assets/ResourcesData/";
  // An "_A" folder takes in all below it, so "UI/Common_A/Icons/btn.png" lands in "UI/Common_A",
  // while under "_F" a subfolder is a bundle of its own. With nested "_A" folders the inner one
  // wins. LuaScript is one bundle whatever folders lie below it. "Big_Fire" does not end in the
  // marker, so its file is its own bundle and keeps the full path as its name.
  const struct {
    std::string file, bundle, name;
  } cases[] = {
      {"LuaScript/Game/Main.bytes", "LuaScript", "Main"},
      {"LuaScript/UI_A/x.bytes", "LuaScript", "x"},
      {"UI/Common_A/Icons/btn.png", "UI/Common_A", "btn"},
      {"UI\\Common_A\\a.png.png", "UI/Common_A", "a"},
      {"UI/Common_A/bare", "UI/Common_A", "bare"},
      {"Outer_A/Inner_A/c.png", "Outer_A/Inner_A", "c"},
      {"GameData/Hero/hero.txt", "GameData/Hero", "hero"},
      {"GameData/Map_A/Deep/m.txt", "GameData/Map_A", "m"},
      {"Effect/Fire_F/fx1.mat", "Effect/Fire_F", "fx1"},
      {"Effect/Fire_F/sub/fx2.mat", "Effect/Fire_F/sub", "fx2"},
      {"Effect/Big_Fire/fx.mat", "Effect/Big_Fire/fx.mat", root + "Effect/Big_Fire/fx.mat"},
      {"Texture\\bg.png", "Texture/bg.png", root + "Texture/bg.png"},
      {"Model/Tank_B/tank.mat", "Model/Tank_B/tank.mat", root + "Model/Tank_B/tank.mat"},
      {"UI/Btn_Atlas/a.png", "UI/Btn_Atlas/a.png", "a"},
  };
  for (const auto& [file, bundle, name] : cases) {
    EXPECT_EQ(TypeAB::GetFileABPath(root + file), root + bundle) << file;
    EXPECT_EQ(TypeAB::GetFileABName(root + file), name) << file;
  }
}

TEST(PathRulesTest, TheLatestMarkerClassifies) {
  EXPECT_TRUE(TypeAB::isTypeA("x_F/Btn_Atlas/a"));
  // The first "_A" is at index 1 and the first "_F" at index 5, so F wins although another "_A"
  // follows.
  EXPECT_TRUE(TypeAB::isTypeF("x_A/y_F/z_A/a")) << "only a marker's first occurrence counts";
  EXPECT_TRUE(TypeAB::isTypeB("x_P/y_B/a"));
  EXPECT_TRUE(TypeAB::isTypeP("x_B/y_P/a"));
  EXPECT_TRUE(TypeAB::isTypeNull("x/y/a"));
  // The base data folder has a type of its own, which beats the "_F" in the path.
  EXPECT_TRUE(TypeAB::isTypeO("Assets\\ResourcesData\\GameData\\basedb_F\\basedata\\item.txt"));
}

TEST(PathRulesTest, ManifestNamesLoseTheirHash) {
  EXPECT_EQ(PathData::GetBundleName("4f1c_9a8b.assetbundles"), "4f1c.assetbundles");
  EXPECT_EQ(PathData::GetBundleName("4f1c.assetbundles"), "4f1c.assetbundles");
  EXPECT_EQ(PathData::GetBundleName("ABAsset_100000005"), "ABAsset");
}

TEST(PathRulesTest, OnlyPrefixingSparesAPathThatHasTheRoot) {
  EXPECT_EQ(PathData::Prefixed("UI\\a.png"), "Assets/ResourcesData/UI/a.png");
  EXPECT_EQ(PathData::Prefixed("Assets/ResourcesData/a"), "Assets/ResourcesData/a");
  // Rooted adds the root even where it is already present and leaves just the path with a leading
  // slash alone, so calling it twice doubles the root.
  EXPECT_EQ(PathData::Rooted("Assets/ResourcesData/a"), "Assets/ResourcesData/Assets/ResourcesData/a");
  EXPECT_EQ(PathData::Rooted("/a"), "/a");
}

// Of 0x120 the byte 0x20 counts: 'a' (0x61) becomes 'A' (0x41) and 'B' (0x42) becomes 'b' (0x62).
TEST(PathRulesTest, ScramblingUsesTheKeysLowestByte) { EXPECT_EQ(Scrambling::Apply("aB", 0x120), "Ab"); }

}  // namespace
}  // namespace motte::test
