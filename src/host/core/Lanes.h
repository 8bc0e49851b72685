#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace motte::inline host {

/// Four floats that arithmetic works on at once, each lane in the order of operations written, as it would one float.
/// A scalar operand counts in every lane.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
/// What comparing two `Lanes` gives: all bits set in each lane where the comparison holds.
using LaneMask = int32_t __attribute__((vector_size(4 * sizeof(int32_t))));

/// The four floats from `from` on.
inline Lanes LoadLanes(const float* from) {
  Lanes lanes;
  std::memcpy(&lanes, from, sizeof(lanes));
  return lanes;
}

inline void StoreLanes(Lanes lanes, float* to) { std::memcpy(to, &lanes, sizeof(lanes)); }

inline Lanes Abs(Lanes lanes) { return std::bit_cast<Lanes>(std::bit_cast<LaneMask>(lanes) & 0x7fffffff); }

}  // namespace motte::inline host
