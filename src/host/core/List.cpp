/*
 * Searches, removes and checks indices for lists of any element type, reaching the items as
 * `Value`s.
 */
#include "host/core/List.h"

#include <fmt/format.h>

#include "host/core/Error.h"

namespace motte::inline host {

int ListBase::IndexOf(const Value& item) const {
  // A script asks with a double, whatever kind of number the list holds.
  const bool byMagnitude = item.isNumber() && (item.If<double>() || elementShape().form != Shape::Form::Any);
  for (int index = 0; index < Count(); ++index) {
    const Value each = Get(index);
    // In an untyped list, a number that is not a double must match by `Value` equality instead of
    // by magnitude.
    if (byMagnitude ? each.isNumber() && each.AsDouble() == item.AsDouble() : each == item) return index;
  }
  return -1;
}

bool ListBase::Remove(const Value& item) {
  // Only the first match goes; later duplicates stay.
  const int index = IndexOf(item);
  if (index >= 0) RemoveAt(index);
  return index >= 0;
}

size_t ListBase::Checked(int index, size_t limit) {
  // `limit` itself is out of range: 3 allows 0 to 2.
  if (index < 0 || std::cmp_greater_equal(index, limit)) throw Error(fmt::format("Index {} is out of range", index));
  return index;
}

}  // namespace motte::inline host
