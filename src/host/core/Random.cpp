#include "host/core/Random.h"

#include <cmath>
#include <mutex>
#include <optional>
#include <random>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Object.h"
#include "host/core/Settings.h"

namespace motte::inline host {
namespace {

/// The engine's numbers are the same on every platform, unlike those of the standard distributions.
class Source {
 public:
  void Seed(std::optional<uint64_t> seed) {
    const std::lock_guard lock(_lock);
    _engine.reset();
    if (seed) _engine.emplace(*seed);
  }

  uint64_t Next() {
    const std::lock_guard lock(_lock);
    if (!_engine) _engine.emplace(FirstSeed());
    return (*_engine)();
  }

 private:
  static uint64_t FirstSeed() {
    try {
      if (Settings::Find(Random::kSeedSetting))
        return static_cast<uint32_t>(Settings::Integer(Random::kSeedSetting, 0));
    } catch (const Error& failure) {
      Log::Error(failure.message());
    }
    std::random_device entropy;
    return uint64_t{entropy()} << 32 | entropy();
  }

  std::mutex _lock;
  std::optional<std::mt19937_64> _engine;
};

Source& source() { return Singleton<Source>(); }

}  // namespace

void Random::InitState(int seed) { source().Seed(static_cast<uint32_t>(seed)); }

void Random::Restart() { source().Seed(std::nullopt); }

float Random::value() { return static_cast<float>(source().Next() >> 40) * 0x1p-24F; }

float Random::Range(float min, float max) {
  // The sum can round up to `max` itself.
  const float drawn = min + value() * (max - min);
  return drawn == max && max != min ? std::nextafter(max, min) : drawn;
}

int Random::Range(int min, int max) {
  const int64_t span = int64_t{max} - min;
  const auto magnitude = static_cast<uint64_t>(span < 0 ? -span : span);
  // The high half of the product is below `magnitude`, and as even as 64 bits allow.
  const auto offset = static_cast<int64_t>(static_cast<unsigned __int128>(source().Next()) * magnitude >> 64);
  return static_cast<int>(min + (span < 0 ? -offset : offset));
}

}  // namespace motte::inline host
