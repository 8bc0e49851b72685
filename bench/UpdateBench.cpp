#include <fmt/format.h>
#include <sys/resource.h>

#include <random>

#include "Ratio.h"
#include "host/core/Error.h"
#include "host/files/Files.h"
#include "servers/ResourceServer.h"
#include "support/ScriptedGame.h"

namespace motte::bench {
namespace {

constexpr int kFileCount = 500;
constexpr int64_t kTotalSize = 200 << 20, kLargestSize = 10 << 20;

constexpr std::string_view kStory = R"(
  local manager, server = GameFrameWork.ResManager.instance, Host.Settings.Find("server")
  if not server then return end
  local result
  local function fail() result = "failed" end
  GameFrameWork.EventManager.instance:AddHandler("GAME_UPDATE_ERROR", fail)
  manager:HasServerResfresh(server, function(isNeeded)
    if not isNeeded then return fail() end
    manager:StartVersionResfresh(server, function() result = "updated" end, function() end, fail)
  end)
  expect(await(function() return result end), "updated")
)";

/// It compresses to about half.
std::string Content(int64_t size, std::mt19937_64& random) {
  std::string bytes;
  while (std::ssize(bytes) < size) {
    const uint64_t words[] = {random(), random(), random(), random()};
    for (int copy = 0; copy < 2; ++copy) bytes.append(reinterpret_cast<const char*>(words), sizeof(words));
  }
  bytes.resize(size);
  return bytes;
}

/// The processor time of a shell command, in seconds.
double Shell(const std::string& command) {
  const auto used = [] {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  };
  const double before = used();
  if (std::system(command.c_str()) != 0) throw Error("This failed: " + command);
  return used() - before;
}

/// An installed game, and a server whose next version adds the files.
class Update {
 public:
  Update() {
    // Frames come at a player's rate.
    _game.step.clear();
    _game.Pack();
    std::mt19937_64 random;
    for (int file = 0; file < kFileCount; ++file) {
      const int64_t size = file == 0 ? kLargestSize : (kTotalSize - kLargestSize) / (kFileCount - 1);
      _game.Write(fmt::format("ResourcesData/New/{}.bytes", file), Content(size, random));
    }
    _game.version = "1.0.1";
    // The app of this version is not used, and an archive would take long to make.
    _game.config = R"("unarchived": ["New"])";
    _game.PackInto(_folder / "next");
    Shell(fmt::format("cp -r '{0}/ResourcesData/New' '{1}' && lz4 -q -m --rm '{1}'/*", _game.path(),
                      _folder / "next/server/plain"));
  }

  /// A whole run of the game on a fresh install, which either updates or is told of no server.
  test::Program::Outcome Play(bool updates) const {
    Files::RemoveFolder(_game.data() + "/ABAsset");
    _game.Play();
    // What others have written is not this run's to flush.
    Files::FlushDisk(_game.data());
    test::Program::Outcome run = updates ? _game.Play({"--set", "server=" + _server.url("/")}) : _game.Play();
    if (run.exitCode != 0) throw Error("The update failed: " + run.err);
    return run;
  }

  /// One process each of `curl`, `lz4 -d` and `md5sum` does all the files, and `sync` then puts the decoded files and
  /// their names on the disk, as the update must before its list names them. Without that the system writes the
  /// files out from threads of its own, whose time no process of the tools is charged with.
  double PlainToolsSeconds() const {
    const std::string fetched = _folder / "fetched";
    Files::RemoveFolder(fetched);
    Files::MakeFolder(fetched);
    Files::FlushDisk(fetched);
    const double tools = Shell(fmt::format(
        "cd '{}' && curl -sSf --noproxy '*' -O '{}[0-{}].bytes.lz4' && lz4 -q -d -m *.lz4 && md5sum *.bytes >sums",
        fetched, _server.url("/plain/"), kFileCount - 1));
    return tools + Shell(fmt::format("cd '{}' && sync -d *.bytes && sync .", fetched));
  }

 private:
  test::ScriptedGame _game{kStory};
  test::TempFolder _folder;
  standin::ResourceServer _server{{.folder = _folder / "next/server"}};
};

// The update is what a run takes more than one without it, the frames that pass meanwhile included. Both flush the
// files that they leave; the update also flushes every "Version.txt".
const Ratio kProcessorTime("Hot update of 500 files, 200 MB: processor time / curl, lz4 -d, md5sum and sync", 1.5, [] {
  constexpr int kRounds = 3;
  const Update update;
  double updating = INFINITY, idle = INFINITY, tools = INFINITY;
  for (int round = 0; round < kRounds; ++round) {
    idle = std::min(idle, update.Play(false).processorSeconds);
    updating = std::min(updating, update.Play(true).processorSeconds);
    tools = std::min(tools, update.PlainToolsSeconds());
  }
  return (updating - idle) / tools;
});

const Ratio kMemory("Hot update of 500 files, 200 MB: peak memory above idle / the largest file", 4, [] {
  const Update update;
  return static_cast<double>(update.Play(true).peakMemory - update.Play(false).peakMemory) / kLargestSize;
});

}  // namespace
}  // namespace motte::bench
