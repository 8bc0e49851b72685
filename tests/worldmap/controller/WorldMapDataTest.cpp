/*
 * Loads tile configurations through WorldMapData from a game folder packed inside each test, then
 * checks its stream helpers on data held in memory. The folder has to be packed and opened, and
 * asset loading started, before a configuration is asked for. Parts of this run again from Lua, so
 * the script view of the results is held to the same values.
 */
#include "host/core/Hashtable.h"
#include "lib/util/Zlib.h"
#include "resources/compression/LZCompresser.h"
#include "resources/reporting/MemoryStream.h"
#include "support/AssetRuntime.h"
#include "support/GameFolder.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "worldmap/controller/WorldMapData.h"

namespace motte::test {
namespace {

/// Bytes of every value, zeros among them, as a binary grid would have.
std::string Grid() {
  std::string grid;
  // 7 and 256 share no factor, so 256 successive values of i give each byte once: i = 37 gives 259
  // % 256 = 3, and 0 comes back at i = 256.
  for (int i = 0; i < 3000; ++i) grid.push_back(static_cast<char>(i * 7 % 256));
  return grid;
}

TEST(WorldMapDataTest, TheTileConfigurationComesDecodedWithItsTextures) {
  GameFolder game({{"ResourcesData/Scenes/WorldMap/config/client_slg1.txt", LZCompresser::CompressForByte(Grid())},
                   {"ResourcesData/Scenes/WorldMap/config/tiles.txt", R"({"grass": [1, 2], "size": 256})"}});
  game.config = GameFolder::kPlainBundles;
  game.PackAndOpen();
  StartAssetLoading();

  const Ref<ArrayList> loaded =
      WorldMapData::instance().LoadTileConfigData("ignored", "Scenes/WorldMap/config/tiles.txt");
  ASSERT_EQ(loaded->Count(), 2);
  EXPECT_EQ(loaded->Get(0).AsText(), Grid());
  const auto* textures = loaded->Get(1).As<Hashtable>();
  ASSERT_TRUE(textures);
  EXPECT_EQ(textures->Get("size"), Value(256));
  // Absent textures leave an empty value in slot 1, while an absent grid throws, as the next test
  // expects.
  EXPECT_EQ(WorldMapData::instance().LoadTileConfigData("", "Scenes/absent.txt")->Get(1), Value());

  // Indices stay zero-based in Lua: grass[1] is the second number, 2. The length of 3000 also
  // shows that the zero at the very start of the grid does not end the string.
  Script().Run(R"(
    local data = WorldMapData.instance
    data:InitData()
    local loaded = data:LoadTileConfigData("", "Scenes/WorldMap/config/tiles.txt")
    expect(#loaded[0], 3000) expect(loaded[1].grass[1], 2)
    expect(data:LoadTileConfigData("", "Scenes/absent.txt")[1], nil)
  )");
}

TEST(WorldMapDataTest, AMissingOrBrokenConfigurationIsAnError) {
  GameFolder game(std::map<std::string, std::string>{{"ResourcesData/Scenes/WorldMap/config/other.txt", "x"}});
  game.config = GameFolder::kPlainBundles;
  game.PackAndOpen();
  StartAssetLoading();
  EXPECT_THAT([] { WorldMapData::instance().LoadTileConfigData("", ""); },
              FailsWith("no tile configuration at \"Scenes/WorldMap/config/client_slg1.txt\""));

  GameFolder broken(
      std::map<std::string, std::string>{{"ResourcesData/Scenes/WorldMap/config/client_slg1.txt", "\xFF\xFF\xFF"}});
  broken.config = GameFolder::kPlainBundles;
  broken.PackAndOpen();
  StartAssetLoading();
  EXPECT_THROW(WorldMapData::instance().LoadTileConfigData("", ""), Error);
}

TEST(WorldMapDataTest, StreamsAreCopiedWholeAndInflated) {
  MemoryStream input(Grid());
  EXPECT_EQ(input.Read(10).size(), 10U);
  MemoryStream output("head");
  // Copying starts at the input's position, not at its beginning: ten bytes are already read, so
  // 2990 follow "head".
  WorldMapData::CopyStream(input, output);
  EXPECT_EQ(output.ToArray(), "head" + Grid().substr(10));
  EXPECT_TRUE(input.Read(1).empty());

  MemoryStream packed(Zlib::Deflate(Grid()));
  EXPECT_EQ(WorldMapData::deCompressStream(packed)->ToArray(), Grid());
  MemoryStream damaged("not zlib");
  EXPECT_THROW(WorldMapData::deCompressStream(damaged), Error);

  Script().Run(R"(
    local from, to = GameFrameWork.MemoryStream("abc"), GameFrameWork.MemoryStream()
    WorldMapData.CopyStream(from, to)
    expect(to:ToArray(), "abc")
  )");
}

}  // namespace
}  // namespace motte::test
