#pragma once

#include <string>

#include "lib/collections/IntCompare.h"

namespace motte {

/// Orders objects by an integer property. One that cannot be read is logged and counts as 0.
class ArrayListCompare : public IntCompare {
 public:
  static Ref<ArrayListCompare> setSort(std::string sortId);
  int Compare(const Value& x, const Value& y) override;

  /// The property's name. Without one, the values themselves are compared.
  std::string sortId;
};

}  // namespace motte
