#include "lib/convert/GeneralConversion.h"

#include "host/core/Text.h"

namespace motte::GeneralConversion {
namespace {

double ToDouble(const Value& value) {
  if (value.isText()) return NumberText::ToDouble(value.AsText());
  if (value.If<bool>()) return value.AsBool() ? 1 : 0;
  return value.AsDouble();
}

int64_t ToInt64(const Value& value) {
  if (value.isText()) return NumberText::ToInt64(value.AsText());
  // A 64-bit integer skips the double, which is exact only up to 2^53. In the default rounding
  // mode 2.5 gives 2 and 3.5 gives 4.
  return value.If<int64_t>() ? value.AsInt64() : Value(std::nearbyint(ToDouble(value))).AsInt64();
}

bool ToBool(const Value& value) {
  if (!value.isText()) return ToDouble(value) != 0;
  const std::string word = Text::ToLower(Text::Trim(value.AsText()));
  // " TRUE " passes, but the text "1" does not, though the number 1 is true.
  if (word != "true" && word != "false") value.ThrowNot("true or false");
  return word == "true";
}

}  // namespace

int32_t ToInt32(const Value& value) { return value.isNone() ? 0 : Value(ToInt64(value)).AsInt32(); }

Value To(const Shape& shape, const Value& value) {
  // Must come before the switch, since ToInt32 would turn none into 0.
  if (value.isNone()) return value;
  switch (shape.form) {
    case Shape::Form::Bool:
      return ToBool(value);
    case Shape::Form::Int32:
      return ToInt32(value);
    case Shape::Form::Int64:
      return ToInt64(value);
    case Shape::Form::Float:
    case Shape::Form::Double:
      return ToDouble(value);
    case Shape::Form::Text:
      return value.isNumber() || value.If<bool>() ? value.ToString() : value;
    default:
      return value;
  }
}

}  // namespace motte::GeneralConversion
