/*
 * Holds a scalar as text and routes bools and numbers through the base class's typed setters.
 */
#pragma once

#include "lib/json/JSONNode.h"

namespace motte {

/// A JSON scalar, kept as its text.
class JSONData final : public JSONNode {
 public:
  // `isString` belongs to the base class, so it cannot go in the initializer list.
  explicit JSONData(std::string_view text, bool quoted = true) : _data(text) { isString = quoted; }
  // Without this overload a string literal would pick the `bool` constructor, since C++ prefers
  // the built-in pointer conversion to `std::string_view`'s.
  explicit JSONData(const char* text) : JSONData(std::string_view(text)) {}
  explicit JSONData(bool flag) { SetAsBool(flag); }
  explicit JSONData(int32_t number) { SetAsInt(number); }
  explicit JSONData(int64_t number) { SetAsLong(number); }
  explicit JSONData(float number) { SetAsFloat(number); }
  explicit JSONData(double number) { SetAsDouble(number); }

  Kind kind() const override { return Kind::Data; }
  const std::string& Value() const override { return _data; }
  void SetValue(std::string_view text) override { _data = text; }

 private:
  std::string _data;
};

}  // namespace motte
