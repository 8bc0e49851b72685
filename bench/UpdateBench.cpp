#include <fmt/format.h>
#include <sys/resource.h>

#include <csignal>
#include <random>

#include "Ratio.h"
#include "host/core/Error.h"
#include "host/core/Text.h"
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
  local function done() print("done") end
  manager:HasServerResfresh(server, function(isNeeded)
    if not isNeeded then return done() end
    manager:StartVersionResfresh(server, done, function() end, function() Host.FrameLoop.Quit(1) end)
  end)
  forever()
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
  struct Cost {
    double processorSeconds;
    /// In bytes.
    double peakMemory;
  };

  Update() {
    // A stepped clock would spin while it waits for the server.
    _game.step.clear();
    _game.Play();
    std::mt19937_64 random;
    for (int file = 0; file < kFileCount; ++file) {
      const int64_t size = file == 0 ? kLargestSize : (kTotalSize - kLargestSize) / (kFileCount - 1);
      _game.Write(fmt::format("ResourcesData/New/{}.bytes", file), Content(size, random));
    }
    _game.version = "1.0.1";
    // The app of this version is not used, and an archive would take long to make.
    _game.config = R"("unarchived": ["New"])";
    _game.PackInto(_folder / "next");
  }

  /// Of a whole run of the game. The first one updates, and later ones find nothing to do.
  Cost Play() const {
    test::Program run(_game.RunArguments({"--set", "server=" + _server.url("/")}));
    if (!run.WaitForOutput("done")) throw Error("The update failed: " + run.err());
    // The figure in `Outcome` would include what this process held when it forked.
    const std::string status = Files::Read(fmt::format("/proc/{}/status", run.id()));
    const double kilobytes = std::stod(Text::Split(status, "VmHWM:").at(1));
    run.Signal(SIGTERM);
    return {run.Wait().processorSeconds, kilobytes * 1024};
  }

  /// One process each of `curl`, `lz4 -d` and `md5sum` does all the files.
  double PlainToolsSeconds() const {
    const std::string served = _folder / "next/server/plain", fetched = _folder / "fetched";
    Shell(fmt::format("cp -r '{}/ResourcesData/New' '{}' && lz4 -q -m --rm '{}'/*", _game.path(), served, served));
    Files::MakeFolder(fetched);
    return Shell(fmt::format(
        "cd '{}' && curl -sSf --noproxy '*' -O '{}[0-{}].bytes.lz4' && lz4 -q -d -m *.lz4 && md5sum *.bytes >sums",
        fetched, _server.url("/plain/"), kFileCount - 1));
  }

 private:
  test::ScriptedGame _game{kStory};
  test::TempFolder _folder;
  standin::ResourceServer _server{{.folder = _folder / "next/server"}};
};

const Ratio kProcessorTime("Hot update of 500 files, 200 MB: processor time / curl, lz4 -d and md5sum", 2, [] {
  const Update update;
  return update.Play().processorSeconds / update.PlainToolsSeconds();
});

const Ratio kMemory("Hot update of 500 files, 200 MB: peak memory above idle / the largest file", 4, [] {
  const Update update;
  const double updating = update.Play().peakMemory;
  return (updating - update.Play().peakMemory) / kLargestSize;
});

}  // namespace
}  // namespace motte::bench
