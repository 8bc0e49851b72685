#include "lib/util/XRandom.h"

#include <bit>
#include <cmath>

#include "host/core/Error.h"
#include "host/scene/Clock.h"

namespace motte {

void XRandom::setSeed(int64_t seed) {
  const std::lock_guard lock(_lock);
  this->_seed = initialScramble(seed);
  _haveNextNextGaussian = false;
}

int32_t XRandom::next(int bits) {
  _seed = (_seed * multiplier + addend) & mask;
  // The shift counts modulo 64, so that any count of bits has a result: the low 32 bits of the shifted state. Unsigned
  // arithmetic wraps modulo 2^32, a multiple of 64, so it gives that shift for every count.
  return static_cast<int32_t>(_seed >> ((48U - static_cast<uint32_t>(bits)) & 63U));
}

int32_t XRandom::nextInt(int32_t bound) {
  if (bound <= 0) throw Error(std::string(BadBound));
  int64_t draw = next(31);
  if (std::has_single_bit(static_cast<uint32_t>(bound))) return static_cast<int32_t>((bound * draw) >> 31);
  // A draw from the last, incomplete run of `bound` values would favour the small results.
  while (draw - draw % bound + (bound - 1) > INT32_MAX) draw = next(31);
  return static_cast<int32_t>(draw % bound);
}

int64_t XRandom::nextLong() {
  const uint64_t high = static_cast<uint64_t>(next(32)) << 32;
  return static_cast<int64_t>(high + static_cast<uint64_t>(next(32)));
}

double XRandom::nextDouble() {
  const int64_t high = int64_t{next(26)} << 27;
  return static_cast<double>(high + next(27)) * DOUBLE_UNIT;
}

double XRandom::nextGaussian() {
  const std::lock_guard lock(_lock);
  if (std::exchange(_haveNextNextGaussian, false)) return _nextNextGaussian;

  // The polar method: a point in the unit disc gives two values.
  while (true) {
    const double x = 2 * nextDouble() - 1;
    const double y = 2 * nextDouble() - 1;
    const double squaredRadius = x * x + y * y;
    if (squaredRadius >= 1 || squaredRadius == 0) continue;

    const double scale = std::sqrt(-2 * std::log(squaredRadius) / squaredRadius);
    _nextNextGaussian = y * scale;
    _haveNextNextGaussian = true;
    return x * scale;
  }
}

void XRandom::nextBytes(Bytes& bytes) {
  int32_t draw = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    draw = i % 4 == 0 ? nextInt() : draw >> 8;
    bytes[i] = static_cast<char>(draw);
  }
}

int64_t XRandom::seedUniquifier() {
  constexpr uint64_t kFactor = 181783497276652981;
  uint64_t current = _seedUniquifier;
  while (!_seedUniquifier.compare_exchange_weak(current, current * kFactor)) {
  }
  return static_cast<int64_t>(current * kFactor);
}

int64_t XRandom::nanoTime() { return static_cast<int64_t>(static_cast<uint64_t>(Clock::Now().ticks) * 100); }

}  // namespace motte
