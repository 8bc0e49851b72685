#pragma once

#include <cstdint>

namespace motte {

/// Bit operations on 32-bit integers, for scripts whose numbers have none.
class BitOperator {
 public:
  static int32_t And(int32_t a, int32_t b) { return a & b; }
  static int32_t Or(int32_t a, int32_t b) { return a | b; }
  static int32_t Not(int32_t a) { return ~a; }
  static int32_t Xor(int32_t a, int32_t b) { return a ^ b; }
};

}  // namespace motte
