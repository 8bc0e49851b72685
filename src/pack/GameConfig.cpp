#include "pack/GameConfig.h"

#include <fmt/format.h>

#include "host/assets/Document.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "resources/install/DecompressPackageFileManager.h"
#include "resources/paths/PathData.h"
#include "resources/paths/Scrambling.h"

namespace motte {
namespace {

void CheckVersion(std::string_view version) {
  const auto isNumber = [](const std::string& piece) {
    return piece.find_first_not_of("0123456789") == std::string::npos && NumberText::ParseInt32(piece);
  };
  const std::vector<std::string> pieces = Text::Split(version, ".");
  if (pieces.size() > 3 || !std::ranges::all_of(pieces, isNumber)) {
    throw Error(fmt::format("version: \"{}\" is not one to three numbers with dots between them", version));
  }
}

void ReadList(const Hashtable& table, std::string_view key, GameConfig::PathList& list) {
  Document::IfGiven(table, key, [&](const Value& given) {
    for (const Value& item : Document::ItemsOf(given)) {
      const std::string& fragment = item.AsText();
      // The app reads such a list from one text, split at ";" and trimmed.
      if (fragment.empty() || Text::Trim(fragment) != fragment || fragment.find_first_of(";\n") != std::string::npos) {
        throw Error(fmt::format("\"{}\" is not a piece of a path", fragment));
      }
      list.fragments.push_back(fragment);
    }
  });
}

void ReadFlag(const Package& package, std::string_view setting, bool& flag) {
  const std::string* text = package.settings.Find(setting);
  if (!text) return;
  flag = *text == "true" || *text == "1";
  if (!flag && *text != "false" && *text != "0") throw Error(fmt::format("{}: Expected true or false", setting));
}

GameConfig Decode(const Hashtable& table) {
  Document::CheckKeys(table, {"name", "version", "settings", "onDemand", "uncompressed", "unarchived", "archiveParts",
                              "assetPack", "layers"});
  GameConfig config{.package = Package::Decode(table)};
  CheckVersion(config.package.version);

  // These two are opened synchronously from wherever they lie.
  config.uncompressed.fragments = {std::string(PathData::MAIN_FEAST_NAME), std::string(PathData::AB_A_FLODER_LUA_PATH)};
  ReadList(table, "uncompressed", config.uncompressed);
  ReadList(table, "unarchived", config.unarchived);
  ReadList(table, "onDemand", config.onDemand);
  if (config.onDemand.Covers(PathData::Rooted("LuaScript"))) throw Error("onDemand: The scripts cannot be on demand");

  Document::IfGiven(table, "archiveParts", [&](const Value& given) {
    config.archiveParts = given.AsInt32();
    if (config.archiveParts < 1 || config.archiveParts > DecompressPackageBigInfo::kMaxCount) {
      throw Error(fmt::format("Expected 1 to {}", DecompressPackageBigInfo::kMaxCount));
    }
  });
  Document::IfGiven(table, "assetPack", [&](const Value& given) { config.assetPack = given.AsBool(); });
  config.scramblingKey = Document::Within(Scrambling::kKeySetting, [&] {
    const std::string* key = config.package.settings.Find(Scrambling::kKeySetting);
    return key ? NumberText::ToInt32(*key) : Scrambling::kDefaultKey;
  });
  ReadFlag(config.package, "isRelease", config.isRelease);
  ReadFlag(config.package, "isResources", config.isResources);
  ReadFlag(config.package, "isScriptResource", config.isScriptResource);
  return config;
}

}  // namespace

bool GameConfig::PathList::Covers(std::string_view path) const {
  return std::ranges::any_of(fragments, [&](const std::string& fragment) { return Text::Contains(path, fragment); });
}

GameConfig GameConfig::Read(const std::string& gameFolder) {
  const std::string path = Path::Join(gameFolder, kFileName);
  if (!Files::IsFile(path)) throw Error(fmt::format("{} is not a game folder: it has no {}", gameFolder, kFileName));
  return Document::Within(kFileName, [&] { return Decode(*Document::Parse(Files::Read(path))); });
}

}  // namespace motte
