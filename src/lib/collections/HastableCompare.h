#pragma once

#include "host/core/Comparer.h"

namespace motte {

/// Orders hash tables by their entry "sort", which counts as 0 where it is missing. A difference beyond the 32-bit
/// range is cut to it.
class HastableCompare : public Comparer {
 public:
  int Compare(const Value& x, const Value& y) override;
};

}  // namespace motte
