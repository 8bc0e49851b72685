/*
 * Turns text into typed values as a `Shape` directs, with small converters for flags, integer
 * lists and ASCII bytes beside it. The public `TryParse` starts `Parse` at depth 0, which picks a
 * parser by form, and lists call `Parse` again for their elements one level deeper. The depth
 * selects the separator, so each level of nesting splits on a character of its own. Malformed
 * values mostly come back as an empty `Parsed`, but an unknown enumeration member or a lack of
 * separators throws.
 */
#include "lib/util/StringUtil.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/List.h"
#include "host/core/Text.h"
#include "host/core/Type.h"
#include "lib/logging/LogManager.h"

namespace motte {
namespace {

/// Nothing is a failed parse; none is a result.
using Parsed = std::optional<Value>;

Parsed Parse(std::string_view text, const Shape& shape, size_t depth);

Parsed Fail(std::string_view message, std::string_view subject) {
  LogManager::instance().LogError(fmt::format("{}{}", message, subject));
  return std::nullopt;
}

std::vector<std::string> PartsOf(std::string_view text, size_t depth) {
  // This comes before the depth check, so empty text is accepted at any depth.
  if (text.empty()) return {};
  if (depth >= StringUtil::s_indentSplit.size()) throw Error("No separator is left for a value nested this deeply");
  // If the separators were "|,", a list of integer lists "1,2|3,4" would split into "1,2" and
  // "3,4" at depth 0, and into numbers at depth 1.
  return Text::Split(text, StringUtil::s_indentSplit.substr(depth, 1));
}

/// "1,2,3" or "x=1,y=2,z=3".
Parsed ParseVector(std::string_view text, size_t depth) {
  if (text.empty()) return Vector3();
  const std::vector<std::string> parts = PartsOf(text, depth);
  std::array<float, 3> axes{};
  // Only too few parts fail; a fourth and later ones are ignored.
  if (parts.size() < axes.size()) return Fail("ParseVector error :", text);

  for (size_t i = 0; i < axes.size(); ++i) {
    std::optional<float> number = NumberText::ParseFloat(parts[i]);
    if (!number) {
      // The name before "=" is not looked at, so position alone decides: "y=2,x=1,z=3" gives (2,
      // 1, 3).
      const std::vector<std::string> sides = Text::Split(parts[i], "=");
      if (sides.size() != 2) return Fail("ParseVector error2 :", text);
      number = NumberText::ParseFloat(sides[1]);
      if (!number) return Fail("ParseVector error3 :", text);
    }
    axes[i] = *number;
  }
  return Vector3{axes[0], axes[1], axes[2]};
}

Value ParseEnum(std::string_view text, const Shape& shape) {
  // A number is taken as it stands, without a check that some member has it. Only other text is
  // looked up by name.
  if (const auto number = NumberText::ParseInt32(text)) return *number;
  const Member* member = shape.type() ? shape.type()->FindStatic(Text::Trim(text)) : nullptr;
  if (!member) throw Error(fmt::format("{} has no member \"{}\"", NameOf(*shape.native), text));
  return member->Get({});
}

/// Gives an `Array`, which any member that is a list takes as well.
Parsed ParseElements(std::string_view text, const Shape& shape, size_t depth) {
  if (!shape.element) {
    return Fail("找不到索引器 不能确定类型:", shape.native ? NameOf(*shape.native) : shape.Describe());
  }
  // Empty text succeeds with an empty `Value`, not with an array of no elements.
  if (text.empty()) return Value();

  Values elements;
  for (const std::string& part : PartsOf(text, depth)) {
    Parsed element = Parse(part, *shape.element, depth + 1);
    // One bad element fails the whole list, and the elements parsed so far are dropped.
    if (!element) return std::nullopt;
    elements.push_back(std::move(*element));
  }
  return New<Array>(std::move(elements));
}

/// The overload whose one parameter has that form, or null.
const Signature* OverloadTaking(const Member* method, Shape::Form form) {
  if (!method) return nullptr;
  const auto found = std::ranges::find_if(method->overloads, [form](const Signature& overload) {
    return overload.parameters.size() == 1 && overload.parameters[0]->form == form;
  });
  return found == method->overloads.end() ? nullptr : &*found;
}

Parsed ParseRecord(std::string_view text, const Type* type, size_t depth) {
  if (!type) return std::nullopt;
  Value record;
  // A constructor that takes one text comes first and gets the text whole, so its separators are
  // left for it to deal with.
  if (const Signature* constructor = OverloadTaking(type->FindStatic(Type::kConstructor), Shape::Form::Text)) {
    const Value argument = text;
    return constructor->Call(record, &argument);
  }

  // Otherwise the text is split at this depth, and `Init` gets the parts as unparsed strings.
  // Nothing is created before such an `Init` is known to exist.
  const Signature* init = OverloadTaking(type->Find("Init"), Shape::Form::Array);
  if (!init || !type->canCreate()) return std::nullopt;
  record = type->Create();
  const Value parts = ToValue(PartsOf(text, depth));
  init->Call(record, &parts);
  return record;
}

Parsed Parse(std::string_view text, const Shape& shape, size_t depth) {
  switch (shape.form) {
    case Shape::Form::Text:
      return text;
    case Shape::Form::Bool: {
      bool flag = false;
      return StringUtil::TryParse(text, flag) ? Parsed(flag) : std::nullopt;
    }
    case Shape::Form::Int32:
      return NumberText::ParseInt32(text);
    case Shape::Form::Int64:
      return NumberText::ParseInt64(text);
    case Shape::Form::Float:
      return NumberText::ParseFloat(text);
    case Shape::Form::Double:
      return NumberText::ParseDouble(text);
    case Shape::Form::Maths:
      // Of the maths types, only `Vector3` can be parsed.
      return *shape.native == typeid(Vector3) ? ParseVector(text, depth) : std::nullopt;
    case Shape::Form::Enum:
      return ParseEnum(text, shape);
    case Shape::Form::Array:
    case Shape::Form::List:
      return ParseElements(text, shape, depth);
    case Shape::Form::Object:
    case Shape::Form::Struct:
      // An `ArrayList` has the form of an object, so its native type has to tell it from a record.
      if (*shape.native == typeid(ArrayList)) return ParseElements(text, shape, depth);
      return ParseRecord(text, shape.type(), depth);
    default:
      return std::nullopt;
  }
}

}  // namespace

bool StringUtil::TryParse(std::string_view s, bool& v) {
  // Only "1" and "0" parse. Other text, "true" included, fails and leaves `v` false.
  v = s == "1";
  return v || s == "0";
}

bool StringUtil::TryParse(std::span<const std::string> a, std::vector<int32_t>& l) {
  l.clear();
  for (const std::string& text : a) {
    const auto number = NumberText::ParseInt32(text);
    // The numbers before the bad one stay in `l`: "1", "x", "3" leaves just 1.
    if (!number) return false;
    l.push_back(*number);
  }
  return true;
}

bool StringUtil::TryParse(std::string_view val, const Shape& type, Value& outVal) {
  const Parsed parsed = Parse(val, type, 0);
  // A failure leaves an empty `Value`, as empty list text does too, so only the result tells the
  // two apart.
  outVal = parsed.value_or(Value());
  return parsed.has_value();
}

std::optional<Bytes> StringUtil::GetStringForBytes(std::string_view str) {
  if (str.empty()) return std::nullopt;
  Bytes bytes;
  // This goes by UTF-16 units, so "é" becomes one "?" and a character above U+FFFF becomes two.
  for (const char16_t unit : Text::ToUtf16(str)) bytes += unit < 0x80 ? static_cast<char>(unit) : '?';
  return bytes;
}

}  // namespace motte
