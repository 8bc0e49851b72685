#pragma once

#include "host/core/Error.h"

namespace motte {

/// How many containers may lie inside each other in a value that is read, written or copied.
inline constexpr int kMaxNesting = 1000;

/// The depth inside one more container. Throws `Error` beyond `kMaxNesting`, which also ends a walk round a cycle.
inline int Nested(int depth) {
  if (depth >= kMaxNesting) throw Error("The value is nested too deeply, or contains itself");
  return depth + 1;
}

}  // namespace motte
