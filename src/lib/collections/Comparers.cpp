/*
 * Compares two values for sorting, mostly by turning each into a 32-bit integer first. The classes
 * differ in where that integer comes from: the value itself, the `sort` entry of a table or a
 * named property. `DelegateCompare` leaves the answer to a function instead.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/core/Error.h"
#include "host/core/Hashtable.h"
#include "host/core/Log.h"
#include "host/core/Maths.h"
#include "host/core/Type.h"
#include "host/script/LuaReference.h"
#include "lib/collections/ArrayListCompare.h"
#include "lib/collections/CommomCompare.h"
#include "lib/collections/DelegateCompare.h"
#include "lib/collections/HastableCompare.h"
#include "lib/collections/IntCompare.h"
#include "lib/convert/GeneralConversion.h"

// The orders that lists are sorted by. Those that answer with a difference cut it to the 32-bit range.
namespace motte {
namespace {

// Subtracts in 64 bits, as 2000000000 less -2000000000 would overflow 32. The 4000000000 is cut to
// 2147483647 and keeps its sign.
int Difference(int64_t x, int64_t y) { return static_cast<int>(std::clamp<int64_t>(x - y, INT32_MIN, INT32_MAX)); }

// Takes 3.0 but throws for 3.5, for NaN and for what is no number.
int32_t IntegerOf(const Value& value) {
  // Every number of a script is a double.
  const bool isWhole = value.If<double>() && value.AsDouble() == std::trunc(value.AsDouble());
  if (!isWhole && !value.If<int32_t>()) value.ThrowNot("a 32-bit integer");
  return value.AsInt32();
}

int32_t SortEntryOf(const Value& table) { return GeneralConversion::ToInt32(FromValue<Hashtable>(table).Get("sort")); }

// Stricter than `IntegerOf`: a double is refused even if whole, and a property that is not open to
// scripts counts as missing.
int32_t PropertyOf(const Value& object, const std::string& name) {
  const Member* property = object.type() ? object.type()->Find(name) : nullptr;
  if (!property || !property->Has(kScript)) throw Error(fmt::format("{} has no property {}", object.Describe(), name));
  const Value content = property->Get(object);
  if (!content.If<int32_t>()) content.ThrowNot("a 32-bit integer");
  return content.AsInt32();
}

}  // namespace

int CommomCompare::Compare(const Value& x, const Value& y) {
  const int32_t second = IntegerOf(y);
  return IntegerOf(x) > second ? 1 : -1;
}

int IntCompare::Compare(const Value& x, const Value& y) {
  return Difference(GeneralConversion::ToInt32(x), GeneralConversion::ToInt32(y));
}

int HastableCompare::Compare(const Value& x, const Value& y) { return Difference(SortEntryOf(x), SortEntryOf(y)); }

Ref<ArrayListCompare> ArrayListCompare::setSort(std::string sortId) {
  auto comparer = New<ArrayListCompare>();
  comparer->sortId = std::move(sortId);
  return comparer;
}

int ArrayListCompare::Compare(const Value& x, const Value& y) {
  if (sortId.empty()) return IntCompare::Compare(x, y);
  // Both start at 0, the value that stays when a read throws.
  int32_t first = 0, second = 0;
  try {
    first = PropertyOf(x, sortId);
    second = PropertyOf(y, sortId);
  } catch (const Error& failure) {
    Log::Error("ArrayListCompare>>" + failure.message());
  }
  return Difference(first, second);
}

int DelegateCompare::Compare(const Value& x, const Value& y) {
  if (!fun) throw Error("DelegateCompare has no function");
  // A plain call of a script function would only log its failure, once for every pair.
  const Ref<LuaReference> script = dynamic_cast<LuaReference*>(fun.callable());
  // A script's error reaches the caller and so can end the sort. Its answer loses its fraction:
  // 0.5 becomes 0, which means equal.
  return script ? TruncateToInt(script->CallOrThrow(x, y).AsDouble()) : fun(x, y);
}

}  // namespace motte
