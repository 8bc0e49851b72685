#pragma once

#include <optional>
#include <utility>

#include "host/core/Shape.h"
#include "host/core/Value.h"

namespace motte::inline host {

/// A std::vector on its way through a `Value`. Scripts get a copy of it, as a sequence from 1.
class Array final : public Object {
 public:
  explicit Array(Values values = {}) : items(std::move(values)) {}

  Values items;
};

/// A plain struct on its way through a `Value`.
template <class T>
class Boxed final : public Object {
 public:
  explicit Boxed(T content = {}) : value(std::move(content)) {}

  T value;
};

/// How a C++ type goes into and comes out of a `Value`: its `shape`, `To` and `From`. `From` throws `Error` for a value
/// that does not fit. A type without a rule of its own is boxed.
template <class T>
struct Convert {
  static_assert(std::is_class_v<T>, "This type cannot go into a Value");
  static constexpr Shape shape{Shape::Form::Struct, false, &typeid(Boxed<T>),
                               [](const Value& value) { return value.As<Boxed<T>>() != nullptr; }};
  static Value To(const T& content) { return New<Boxed<T>>(content); }
  static const T& From(const Value& value) { return Convert<Boxed<T>>::From(value).value; }
};

template <class T>
Value ToValue(const T& content) {
  if constexpr (std::is_array_v<T> || std::is_null_pointer_v<T>) {
    return Value(content);
  } else {
    return Convert<T>::To(content);
  }
}

/// The result may refer into `value`.
template <class T>
decltype(auto) FromValue(const Value& value) {
  return Convert<std::remove_cvref_t<T>>::From(value);
}

template <class T>
inline constexpr const Shape* kShapeOf = &Convert<std::remove_cvref_t<T>>::shape;

template <>
struct Convert<Value> {
  static constexpr Shape shape{Shape::Form::Any, true};
  static const Value& To(const Value& value) { return value; }
  static const Value& From(const Value& value) { return value; }
};

template <>
struct Convert<bool> {
  static constexpr Shape shape{Shape::Form::Bool};
  static Value To(bool flag) { return flag; }
  static bool From(const Value& value) { return value.AsBool(); }
};

template <std::integral T>
struct Convert<T> {
  using Stored = std::conditional_t<sizeof(T) < 4 || std::is_same_v<T, int32_t>, int32_t, int64_t>;
  static constexpr Shape shape{sizeof(Stored) == 4 ? Shape::Form::Int32 : Shape::Form::Int64};
  static Value To(T number) { return static_cast<Stored>(number); }
  static T From(const Value& value) {
    if constexpr (std::is_same_v<T, int32_t>) {
      return value.AsInt32();
    } else {
      const int64_t number = value.AsInt64();
      if (!std::in_range<T>(number)) value.ThrowNot("a number in range");
      return static_cast<T>(number);
    }
  }
};

template <std::floating_point T>
struct Convert<T> {
  static constexpr Shape shape{sizeof(T) == 4 ? Shape::Form::Float : Shape::Form::Double};
  static Value To(T number) { return number; }
  static T From(const Value& value) { return static_cast<T>(value.AsDouble()); }
};

/// Any number is let through, so code that indexes a table by an enumeration checks the range.
template <class T>
  requires std::is_enum_v<T>
struct Convert<T> {
  static constexpr Shape shape{Shape::Form::Enum, false, &typeid(T)};
  static Value To(T choice) { return static_cast<int32_t>(choice); }
  static T From(const Value& value) { return static_cast<T>(value.AsInt32()); }
};

/// None reads as the empty text. Take a std::optional where the two differ.
template <OneOf<std::string, std::string_view, const char*> T>
struct Convert<T> {
  static constexpr Shape shape{Shape::Form::Text};
  static Value To(const T& text) { return text; }
  static const std::string& From(const Value& value) {
    static const std::string empty;
    return value.isNone() ? empty : value.AsText();
  }
};

template <SmallMaths T>
struct Convert<T> {
  static constexpr Shape shape{Shape::Form::Maths, false, &typeid(T),
                               [](const Value& value) { return value.If<T>() != nullptr; }};
  static Value To(T content) { return content; }
  static T From(const Value& value) {
    if (!value.If<T>()) value.ThrowNot(shape.Describe());
    return *value.If<T>();
  }
};

/// `T&`: an object that must be there.
template <std::derived_from<Object> T>
struct Convert<T> {
  static constexpr Shape shape{Shape::Form::Object, false, &typeid(T),
                               [](const Value& value) { return value.As<T>() != nullptr; }};
  static Value To(const T& object) { return const_cast<T*>(&object); }
  static T& From(const Value& value) {
    T* object = value.As<T>();
    if (!object) value.ThrowNot(shape.Describe());
    return *object;
  }
};

constexpr Shape OrNone(Shape shape) {
  shape.nullable = true;
  return shape;
}

/// `Ref<T>`, `Handle<T>` and `T*`: an object or none.
template <class Pointer, class T>
struct ConvertPointer {
  static constexpr Shape shape = OrNone(Convert<T>::shape);
  static Value To(const Pointer& pointer) { return Value(pointer); }
  static Pointer From(const Value& value) { return value.isNone() ? nullptr : &Convert<T>::From(value); }
};

template <class T>
struct Convert<Ref<T>> : ConvertPointer<Ref<T>, T> {};
template <class T>
struct Convert<Handle<T>> : ConvertPointer<Handle<T>, T> {};
template <std::derived_from<Object> T>
struct Convert<T*> : ConvertPointer<T*, T> {};

template <class T>
struct Convert<std::optional<T>> {
  static constexpr Shape shape = OrNone(Convert<T>::shape);
  static Value To(const std::optional<T>& content) { return content ? ToValue(*content) : Value(); }
  static std::optional<T> From(const Value& value) {
    if (value.isNone()) return std::nullopt;
    return FromValue<T>(value);
  }
};

/// None reads as the empty array.
template <class T>
struct Convert<std::vector<T>> {
  static constexpr Shape shape{Shape::Form::Array, false, nullptr, nullptr, kShapeOf<T>};
  static Value To(const std::vector<T>& items) {
    Values values;
    values.reserve(items.size());
    for (const T& item : items) values.push_back(ToValue(item));
    return New<Array>(std::move(values));
  }
  static std::vector<T> From(const Value& value) {
    std::vector<T> items;
    if (value.isNone()) return items;
    const auto* array = value.As<Array>();
    if (!array) value.ThrowNot("an array");
    items.reserve(array->items.size());
    for (const Value& item : array->items) items.push_back(FromValue<T>(item));
    return items;
  }
};

}  // namespace motte::inline host
