#pragma once

#include "host/core/Comparer.h"

namespace motte {

/// Orders whatever `GeneralConversion` makes an integer of. A difference beyond the 32-bit range is cut to it.
class IntCompare : public Comparer {
 public:
  int Compare(const Value& x, const Value& y) override;
};

}  // namespace motte
