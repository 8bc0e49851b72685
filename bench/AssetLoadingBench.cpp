#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "Ratio.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/files/Roots.h"
#include "host/scene/FrameLoop.h"
#include "resources/loading/AssetManager.h"
#include "support/AssetRuntime.h"
#include "support/GameFolder.h"
#include "support/TempFolder.h"

namespace motte::bench {
namespace {

/// Packs a game in which a material and its texture are the last of that many bundles, and answers each order on
/// `orders` with the time of 1,000 loads and releases of the material.
void ServeRounds(int bundleCount, int orders, int times) {
  const test::TempFolder persistent;
  Roots::persistent = persistent.path();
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
  for (char order = 0; read(orders, &order, 1) == 1;) {
    const double seconds = SecondsOf(loadAndRelease);
    if (write(times, &seconds, sizeof seconds) != sizeof seconds) break;
  }
  FrameLoop::Shutdown();
}

/// A process has one package, so each size is measured in a process of its own. The rounds of the two alternate, so
/// that both see the same load on the machine.
class LoadingProcess {
 public:
  explicit LoadingProcess(int bundleCount) {
    std::array<int, 2> orders{-1, -1}, times{-1, -1};
    if (pipe(orders.data()) != 0 || pipe(times.data()) != 0 || (_child = fork()) < 0) {
      throw Error("The measuring process cannot start");
    }
    if (_child == 0) {
      close(orders[1]);
      close(times[0]);
      bool isServed = false;
      LogFailureOf([&] {
        ServeRounds(bundleCount, orders[0], times[1]);
        isServed = true;
      });
      _exit(isServed ? 0 : 1);
    }
    close(orders[0]);
    close(times[1]);
    _orders = orders[1];
    _times = times[0];
  }
  LoadingProcess(const LoadingProcess&) = delete;
  LoadingProcess& operator=(const LoadingProcess&) = delete;
  ~LoadingProcess() {
    close(_orders);
    close(_times);
    waitpid(_child, nullptr, 0);
  }

  /// In seconds.
  double Round() const {
    double seconds = 0;
    if (write(_orders, "r", 1) != 1 || read(_times, &seconds, sizeof seconds) != sizeof seconds) {
      throw Error("The measuring process failed");
    }
    return seconds;
  }

 private:
  pid_t _child = -1;
  int _orders = -1, _times = -1;
};

double BestOfManyOverBestOfFew() {
  const LoadingProcess many(10'000), few(100);
  double bestOfMany = many.Round(), bestOfFew = few.Round();
  for (int round = 0; round < 20; ++round) {
    bestOfMany = std::min(bestOfMany, many.Round());
    bestOfFew = std::min(bestOfFew, few.Round());
  }
  return bestOfMany / bestOfFew;
}

const Ratio kManyBundles("loading one asset with 10,000 bundles listed / with 100", 1.5, &BestOfManyOverBestOfFew);

}  // namespace
}  // namespace motte::bench
