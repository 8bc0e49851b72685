#pragma once

#include <map>

#include "support/TempFolder.h"

namespace motte::test {

/// A small game, written from texts and packed in this process.
///
///     GameFolder game({{"ResourcesData/LuaScript/GameLuaMain.lua", "function main() return {} end"}});
///     game.config = R"("onDemand": ["Far_A"])";
///     game.PackAndOpen();
class GameFolder {
 public:
  /// For `config`: every bundle lies in the package as it is, so it loads without an install.
  static constexpr const char* kPlainBundles = R"("unarchived": ["Assets"], "uncompressed": ["Assets"])";

  /// The files by their paths in the game folder.
  explicit GameFolder(const std::map<std::string, std::string>& files = {});

  void Write(std::string_view path, std::string_view bytes) const;
  void Remove(std::string_view path) const;

  /// Writes game.json and packs, replacing the last result.
  void Pack() const { PackInto(out()); }
  /// The same into another folder, for a later version beside an installed one.
  void PackInto(const std::string& out) const;
  /// Also makes the result this run's package.
  void PackAndOpen() const;

  std::string path() const { return _folder / "game"; }
  std::string out() const { return _folder / "out"; }
  std::string app() const { return out() + "/app"; }
  std::string server() const { return out() + "/server"; }

  std::string version = "1.0.0";
  /// Further members of game.json, without the braces around them.
  std::string config;

 private:
  TempFolder _folder;
};

/// A PNG file of one opaque colour, given as 0xRRGGBB.
std::string PngOf(int width, int height, unsigned color = 0xFFFFFF);

}  // namespace motte::test
