/*
 * Replaces the asset reader of the script loader with one that serves an in-memory map and counts
 * reads per path. Changing the map between loads then shows whether a text came from the loader's
 * cache or from a new read.
 */
#include <map>
#include <optional>
#include <string>

#include "lib/script/LuaSvr.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// Scripts read through the asset facade, as a game's are, from files that the test changes.
class LuaSvrTest : public Test {
 protected:
  LuaSvrTest() {
    LuaSvr::readAsset = [this](const std::string& path) -> std::optional<Bytes> {
      ++reads[path];
      const auto found = files.find(path);
      return found == files.end() ? std::nullopt : std::optional(found->second);
    };
  }
  // The reader and the cache are static, so marks and texts left here would reach the next test.
  ~LuaSvrTest() override {
    LuaSvr::readAsset = _readAsset;
    LuaSvr::ClearFileBuff();
  }

  std::map<std::string, Bytes> files;
  std::map<std::string, int> reads;

 private:
  // Initialised before the constructor body runs, so it holds the reader that was in place before
  // the swap.
  const Hook<std::optional<Bytes>(const std::string&)> _readAsset = LuaSvr::readAsset;
};

TEST_F(LuaSvrTest, OnlyMarkedScriptsAreKeptAndOnlyUntilTheCacheIsCleared) {
  LuaSvr::cacheLuaBytes.insert("Item.lua");
  LuaSvr::cacheLuaBytes.insert("Missing.lua");
  files = {{"Item.lua", "first"}, {"item.lua", "lower"}, {"Window.lua", "first"}};
  for (const char* path : {"Item.lua", "item.lua", "Window.lua", "Missing.lua"}) LuaSvr::loadFile(path);

  files = {{"Item.lua", "second"}, {"item.lua", "lower again"}, {"Window.lua", "second"}, {"Missing.lua", "late"}};
  EXPECT_EQ(LuaSvr::loadFile("Item.lua"), "first");
  EXPECT_EQ(LuaSvr::loadFile("item.lua"), "lower again");
  EXPECT_EQ(LuaSvr::loadFile("Window.lua"), "second");
  // A marked script that was missing stays missing for this runtime.
  EXPECT_EQ(LuaSvr::loadFile("Missing.lua"), std::nullopt);
  // The marked script and the marked miss were read once, the others twice; "item.lua" shows that
  // marks are case-sensitive.
  EXPECT_EQ(reads,
            (std::map<std::string, int>{{"Item.lua", 1}, {"item.lua", 2}, {"Missing.lua", 1}, {"Window.lua", 2}}));

  LuaSvr::ClearFileBuff();
  EXPECT_TRUE(LuaSvr::cacheLuaBytes.empty());
  EXPECT_EQ(LuaSvr::loadFile("Missing.lua"), "late");
  files["Item.lua"] = "third";
  EXPECT_EQ(LuaSvr::loadFile("Item.lua"), "third");
  // One read before the clear and one after it.
  EXPECT_EQ(reads["Item.lua"], 2);
}

}  // namespace
}  // namespace motte::test
