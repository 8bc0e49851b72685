#pragma once

#include <fmt/format.h>

#include <filesystem>

#include "host/assets/Package.h"
#include "host/core/Digest.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "resources/install/UnCompressFile.h"
#include "resources/versions/GameVersion.h"
#include "servers/ResourceServer.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {

/// What every story of the fixture may use. `update()` is what a game's login screen does; it gives, and prints,
/// "current", "updated", "check failed: ..." or "run failed: ...".
inline constexpr std::string_view kUpdateLua = R"(
  local manager, version = GameFrameWork.ResManager.instance, GameFrameWork.GameVersion.instance
  local events, server = GameFrameWork.EventManager.instance, Host.Settings.Find("server")
  local function answerOf(start)
    local answer
    start(function(...) answer = {...} end)
    return unpack(await(function() return answer end))
  end
  local function check(address)
    return answerOf(function(answer)
      events:AddHandler("GAME_UPDATE_ERROR", function(_, _, args) answer(nil, args[1]) end)
      manager:HasServerResfresh(address or server, answer)
    end)
  end
  local function run(onProgress)
    return answerOf(function(answer)
      manager:StartVersionResfresh(server, function() answer("updated") end, onProgress,
                                   function(error) answer("run failed: " .. error.msg) end)
    end)
  end
  local function update()
    local isNeeded, detail = check()
    local result = isNeeded and run() or isNeeded == nil and "check failed: " .. detail or "current"
    print(result)
    return result
  end
  local function endAtRestart() events:AddHandler("APPLICATION_RESTART", function() Host.FrameLoop.Quit(0) end) end
)";

/// A game installed at 1.0.9, and a server that has 1.0.10, in which every kind of file has changed, come or gone.
class UpdateFixture : public Test {
 protected:
  using Fault = standin::ResourceServer::Fault;

  static constexpr const char* kList = "/Version_100000010.txt";
  static constexpr const char* kTime = "/VersionTime.txt";
  static constexpr const char* kManifest = "/ABAsset/ABAsset_100000010";
  static constexpr const char* kNews = "/CustomDatas/News/today.txt";

  /// Every start runs the story, except the one that installs the game.
  void Install(std::string_view story = "endAtRestart() update()") {
    game.Write("ResourcesData/LuaScript/Story.lua",
               fmt::format("if not Host.Settings.Find('server') then return end {} {}", kUpdateLua, story));
    game.config = R"("onDemand": ["far"], "uncompressed": ["CustomDatas"])";
    game.version = "1.0.9";
    for (const char* name : {"changed", "same", "gone", "far"}) {
      game.Write(fmt::format("ResourcesData/{}.txt", name), "old");
    }
    game.Write("ResourcesData/LuaScript/Edition.lua", "return 'old'");
    game.Pack();
    // The rows below give their addresses by this package's list of what is not compressed.
    Package::Open(game.app());
    UnCompressFile::instance().InitData();
    ASSERT_THAT(game.Play(), EndsWell());
    // As if it had been fetched on demand.
    const Ref<ResVO> far = Row(game.server() + "/Version_100000009.txt", "far.txt");
    Files::Write(Data(far->installedPath()), "the old bundle");
    CopyFolder(game.data(), _freshInstall.path());

    game.version = "1.0.10";
    for (const char* name : {"changed", "far"}) {
      game.Write(fmt::format("ResourcesData/{}.txt", name), std::string(999, 'n'));
    }
    game.Remove("ResourcesData/gone.txt");
    game.Write("ResourcesData/LuaScript/Edition.lua", "return 'new'");
    game.Write(kNews, "news");
    Publish();
  }
  void Publish() const { game.PackInto(_published / "out"); }
  /// Back to how `Install` left the player's files.
  void Reinstall() const { CopyFolder(_freshInstall.path(), game.data()); }

  Program::Words Arguments(const Program::Words& settings = {}) const {
    // Only a test of stalls may take a busy machine for a silent server.
    Program::Words words{"--set", "server=" + server.url("/"), "--set", "download.leastStall=1000"};
    for (const std::string& setting : settings) words.insert(words.end(), {"--set", setting});
    return game.RunArguments(words);
  }
  Program::Outcome Play(const Program::Words& settings = {}) const { return Program(Arguments(settings)).Wait(); }

  std::string Data(std::string_view path) const { return Path::Join(game.data(), path); }
  std::string Served(std::string_view path = {}) const { return Path::Join(_published / "out/server", path); }
  std::string installedTime() const {
    return Text::Replace(Files::ReadIfPresent(Data("ABAsset/VersionTime.txt")).value_or(""), Text::kByteOrderMark, "");
  }

  static std::vector<Ref<ResVO>> Rows(const std::string& listFile) {
    const Serialization list = Serialization::FromJson(Files::Read(listFile));
    std::vector<Ref<ResVO>> rows = GameVersion::ConvertResVO(list)->records();
    for (const auto& row : list.notABList) rows.push_back(ResVO::Of(*row));
    return rows;
  }
  static Ref<ResVO> Row(const std::string& listFile, std::string_view nameEnd) {
    for (const Ref<ResVO>& row : Rows(listFile)) {
      if (row->name.ends_with(nameEnd)) return row;
    }
    return nullptr;
  }
  std::string AddressOf(std::string_view nameEnd) const { return "/" + Row(Served(kList), nameEnd)->serverPath(); }

  /// The install is marked with the server's version, lists what the server lists, and holds all that it must.
  void ExpectServersVersion() const {
    const std::string time(Text::Trim(Files::Read(Served(kTime))));
    ASSERT_EQ(Text::Trim(installedTime()), time);
    const std::string list = Served(fmt::format("Version_{}.txt", GameVersion::vesionForNum(time)));
    EXPECT_THAT(Summaries(Data("ABAsset/Version.txt")), UnorderedElementsAreArray(Summaries(list)));
    for (const Ref<ResVO>& row : Rows(list)) {
      std::optional<std::string> content = Files::ReadIfPresent(Data(row->installedPath()));
      if (!content && row->dynamic) continue;
      if (!content) content = Files::ReadIfPresent(game.app() + "/assets/" + row->installedPath());
      EXPECT_EQ(Md5::Of(content.value_or("")), row->md5) << row->name;
    }
  }
  /// The next start, with a sound server and disk.
  void ExpectRecovery() {
    server.Behave();
    EXPECT_THAT(Play(), EndsWell());
    ExpectServersVersion();
  }

  ScriptedGame game;

 private:
  static std::vector<std::string> Summaries(const std::string& listFile) {
    std::vector<std::string> rows;
    for (const Ref<ResVO>& row : Rows(listFile)) {
      rows.push_back(fmt::format("{} {} {} {}", row->name, row->guidName, row->abHashStr, row->md5));
    }
    return rows;
  }
  static void CopyFolder(const std::string& from, const std::string& to) {
    Files::RemoveFolder(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
  }

  TempFolder _freshInstall, _published;

 protected:
  standin::ResourceServer server{{.folder = Served()}};
};

}  // namespace motte::test
