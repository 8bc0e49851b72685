#include <fmt/format.h>

#include <csignal>

#include "Ratio.h"
#include "host/core/Error.h"
#include "host/device/DeviceInfo.h"
#include "host/files/Files.h"
#include "resources/install/DecompressPackage.h"
#include "support/Noise.h"
#include "support/ScriptedGame.h"

namespace motte::bench {
namespace {

using test::Program;

/// A packed game of that many bundles of 1 MB, which runs on the real clock.
struct Game : test::ScriptedGame {
  Game(unsigned megabytes, int parts) : ScriptedGame("print('started') forever()") {
    for (unsigned i = 0; i < megabytes; ++i) {
      Write(fmt::format("ResourcesData/Blobs/{}.bytes", i), test::Noise(1 << 20, i));
    }
    config = fmt::format(R"("archiveParts": {})", parts);
    step.clear();
    Pack();
  }

  struct Start {
    double seconds, peakMemory;
  };

  /// Up to the scripts' "Start".
  Start Measure() const {
    // What others have written is not this start's to flush.
    Files::FlushDisk(data());
    std::optional<Program> program;
    const double seconds = SecondsOf([&] {
      if (!program.emplace(RunArguments()).WaitForOutput("started")) throw Error(program->err());
    });
    program->Signal(SIGTERM);
    return {seconds, static_cast<double>(program->Wait().peakMemory)};
  }
};

/// Like the install, each thread makes what it decoded safe on the disk, and the folder that names the files too.
double XzSeconds(const Game& game, int parts, int threads) {
  const test::TempFolder out;
  const std::string command = fmt::format(
      "seq 0 {0} | xargs -P {1} -I % sh -c 'xz --format=lzma -d <\"{2}/assets/ABAsset.pkglzma_%\" >\"{3}/%\" && "
      "sync --data \"{3}/%\"' && sync \"{3}\"",
      parts - 1, threads, game.app(), out.path());
  // What others have written is not xz's to flush.
  Files::FlushDisk(out.path());
  return SecondsOf([&] {
    if (std::system(command.c_str()) != 0) throw Error("xz failed");
  });
}

// The install is what a first start takes longer than a later one, without its fixed wait.
const Ratio kInstalling("Install: 256 MB in 4 parts, to xz with as many threads and a flush", 1.2, [] {
  constexpr int kParts = 4, kRounds = 3;
  constexpr double kFixedWait = 0.3;
  const Game game(256, kParts);
  const int threads = DecompressPackage::ThreadCountFor(Files::FreeSpace(game.data()), DeviceInfo::processorCount());
  double first = INFINITY, later = INFINITY, xz = INFINITY;
  for (int round = 0; round < kRounds; ++round) {
    Files::RemoveFolder(game.data() + "/ABAsset");
    first = std::min(first, game.Measure().seconds);
    later = std::min(later, game.Measure().seconds);
    xz = std::min(xz, XzSeconds(game, kParts, threads));
  }
  return (first - later - kFixedWait) / xz;
});

// Both are larger than the coder's dictionary, which a smaller part would not fill.
const Ratio kMemory("Install: peak memory with a part of 64 MB, to one of 16 MB", 1.05,
                    [] { return Game(64, 1).Measure().peakMemory / Game(16, 1).Measure().peakMemory; });

}  // namespace
}  // namespace motte::bench
