#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Ratio.h"
#include "host/core/Error.h"
#include "host/scene/FrameLoop.h"
#include "resources/loading/AssetManager.h"
#include "support/AssetRuntime.h"
#include "support/GameFolder.h"

namespace motte::bench {
namespace {

/// The best time for 1,000 loads and releases of a material and its texture, which are the last of that many bundles.
double LoadingTime(int bundleCount) {
  test::GameFolder game(
      {{"ResourcesData/z/rock.png", test::PngOf(2, 2)},
       {"ResourcesData/z/Stone.mat", R"({"shader": "Unlit/Texture", "values": {"_MainTex": "z/rock.png"}})"}});
  for (int i = 2; i < bundleCount; ++i) game.Write(fmt::format("ResourcesData/a/{}.txt", i), "filler");
  game.config = test::GameFolder::kPlainBundles;
  game.PackAndOpen();
  test::StartAssetLoading();

  const auto loadAndRelease = [] {
    for (int i = 0; i < 1000; ++i) {
      bool isLoaded = false;
      AssetManager::LoadAsset("z/Stone.mat", [&](const Value& asset, const Value&) { isLoaded = !asset.isNone(); });
      AssetManager::Update();
      if (!isLoaded) throw Error("The material was not loaded");
      AssetManager::DestroyAsset("z/Stone.mat");
    }
  };
  double best = SecondsOf(loadAndRelease);
  for (int round = 0; round < 10; ++round) best = std::min(best, SecondsOf(loadAndRelease));
  FrameLoop::Shutdown();
  return best;
}

/// A process has one package, so each size gets a process of its own.
double LoadingTimeInChild(int bundleCount) {
  void* shared = mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  const pid_t child = shared == MAP_FAILED ? -1 : fork();
  if (child == 0) {
    *static_cast<double*>(shared) = LoadingTime(bundleCount);
    _exit(0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) throw Error("The measuring process failed");
  const double seconds = *static_cast<double*>(shared);
  munmap(shared, sizeof(double));
  return seconds;
}

const Ratio kManyBundles("loading one asset with 10,000 bundles listed / with 100", 1.5,
                         [] { return LoadingTimeInChild(10'000) / LoadingTimeInChild(100); });

}  // namespace
}  // namespace motte::bench
