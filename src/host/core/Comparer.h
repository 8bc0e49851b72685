#pragma once

#include "host/core/List.h"

namespace motte::inline host {

/// An order on values.
class Comparer : public Object {
 public:
  /// Negative when `x` comes first, positive when `y` does.
  virtual int Compare(const Value& x, const Value& y) = 0;

  /// A stable sort that is safe whatever `Compare` answers or does. When that throws, the list is left as it was.
  void Sort(ListBase& list);
};

}  // namespace motte::inline host
