#pragma once

#include "host/core/Comparer.h"

namespace motte {

/// Row numbers in ascending order. No two count as equal.
class RichKeyCompare : public Comparer {
 public:
  int Compare(const Value& x, const Value& y) override { return x.AsInt32() > y.AsInt32() ? 1 : -1; }
};

}  // namespace motte
