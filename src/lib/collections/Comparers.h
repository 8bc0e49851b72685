#pragma once

#include "host/core/Callback.h"
#include "host/core/Comparer.h"

// The orders that lists are sorted by. Those that answer with a difference cut it to the 32-bit range.
namespace motte {

/// Orders 32-bit integers, which scripts give as whole numbers. It never answers 0: equal ones give -1.
class CommomCompare : public Comparer {
 public:
  int Compare(const Value& x, const Value& y) override;
};

/// Orders whatever `GeneralConversion` makes an integer of.
class IntCompare : public Comparer {
 public:
  int Compare(const Value& x, const Value& y) override;
};

/// Orders hash tables by their entry "sort", which counts as 0 where it is missing.
class HastableCompare : public Comparer {
 public:
  int Compare(const Value& x, const Value& y) override;
};

/// Orders objects by an integer property. One that cannot be read is logged and counts as 0.
class ArrayListCompare : public IntCompare {
 public:
  static Ref<ArrayListCompare> setSort(std::string sortId);
  int Compare(const Value& x, const Value& y) override;

  /// The property's name. Without one, the values themselves are compared.
  std::string sortId;
};

/// Orders by a function, whose failure ends the sort.
class DelegateCompare : public Comparer {
 public:
  using DelegateCompareFun = Callback<int(const Value& x, const Value& y)>;

  int Compare(const Value& x, const Value& y) override;

  DelegateCompareFun fun;
};

}  // namespace motte
