#pragma once

#include "host/core/Callback.h"
#include "host/core/Comparer.h"

namespace motte {

/// Orders by a function, whose failure ends the sort.
class DelegateCompare : public Comparer {
 public:
  using DelegateCompareFun = Callback<int(const Value& x, const Value& y)>;

  int Compare(const Value& x, const Value& y) override;

  DelegateCompareFun fun;
};

}  // namespace motte
