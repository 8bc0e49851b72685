#pragma once

#include <mutex>

#include "host/core/Value.h"

namespace motte {

/// A 48-bit linear congruential generator: one seed gives one sequence, on every device. For one thread at a time.
class XRandom : public Object {
 public:
  static constexpr int64_t multiplier = 0x5DEECE66D;
  static constexpr int64_t addend = 11;
  static constexpr int64_t mask = (int64_t{1} << 48) - 1;
  static constexpr double DOUBLE_UNIT = 0x1p-53;
  static constexpr std::string_view BadBound = "bound must be positive";

  /// With a seed that differs from call to call.
  XRandom() : XRandom(seedUniquifier() ^ nanoTime()) {}
  explicit XRandom(int64_t seed) { setSeed(seed); }

  void setSeed(int64_t seed);

  /// That many random bits, from 0 to 32. More leave the lowest 32 of them.
  int32_t next(int bits);
  int32_t nextInt() { return next(32); }
  /// From 0 up to, but without, `bound`.
  int32_t nextInt(int32_t bound);
  int64_t nextLong();
  bool nextBoolean() { return next(1) != 0; }
  /// From 0 up to, but without, 1.
  float nextFloat() { return static_cast<float>(next(24)) * 0x1p-24F; }
  double nextDouble();
  /// Normally distributed, with mean 0 and deviation 1.
  double nextGaussian();
  /// Overwrites every byte.
  void nextBytes(Bytes& bytes);

  static int64_t seedUniquifier();
  /// The local time in nanoseconds, wrapped to 64 bits.
  static int64_t nanoTime();
  static int64_t initialScramble(int64_t seed) { return (seed ^ multiplier) & mask; }

 private:
  static inline std::atomic<uint64_t> _seedUniquifier = 8682522807148012;

  std::mutex _lock;
  uint64_t _seed = 0;
  double _nextNextGaussian = 0;
  bool _haveNextNextGaussian = false;
};

}  // namespace motte
