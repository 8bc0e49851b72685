#pragma once

#include "host/core/Comparer.h"

namespace motte {

/// Orders 32-bit integers, which scripts give as whole numbers. It never answers 0: equal ones give -1.
class CommomCompare : public Comparer {
 public:
  int Compare(const Value& x, const Value& y) override;
};

}  // namespace motte
