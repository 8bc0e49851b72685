#pragma once

#include "host/core/Shape.h"
#include "host/core/Value.h"

/// The lenient conversion between numbers, bools and texts: texts are parsed, true is 1, and a fraction is rounded to
/// the nearest integer, halves to the even one. What cannot be converted throws `Error`.
namespace motte::GeneralConversion {

/// None is 0.
int32_t ToInt32(const Value& value);
/// For a member of that shape. None, and a value for any other shape, stay as they are.
Value To(const Shape& shape, const Value& value);

}  // namespace motte::GeneralConversion
