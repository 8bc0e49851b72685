#pragma once

#include <concepts>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Handle.h"
#include "host/core/Maths.h"

namespace motte::inline host {

/// A byte array. Scripts see it as a string.
using Bytes = std::string;

template <class T, class... Choices>
concept OneOf = (std::is_same_v<T, Choices> || ...);

/// The maths types that a `Value` holds in place.
template <class T>
concept SmallMaths = OneOf<T, Vector2, Vector3, Vector4, Quaternion, Color, Rect>;

/// The dynamic value. It keeps the number kinds apart: 1, 1L and 1.0 are three different values. It owns a plain
/// object, and only points at a scene object or component. `ToValue` and `FromValue` (Convert.h) go between it and
/// any other C++ type.
class Value {
 public:
  // clang-format off
  enum class Kind : uint8_t {
    None, Bool, Int32, Int64, Float, Double, Vector2, Vector3, Vector4, Quaternion, Color, Rect, Text, Object
  };
  // clang-format on

  Value() {}
  Value(std::nullptr_t) {}
  template <class T>
    requires OneOf<T, bool, int32_t, int64_t, float, double> || SmallMaths<T>
  Value(T plain) : _kind(KindOf<T>()) {
    new (_storage) T(plain);
  }
  Value(std::string text);
  Value(std::string_view text);
  Value(const char* text);
  Value(Object* object);
  Value(const RefBase& ref) : Value(ref.object()) {}
  Value(const HandleBase& handle) : Value(handle.object()) {}

  Value(const Value& other) { CopyFrom(other); }
  Value(Value&& other) noexcept { MoveFrom(other); }
  Value& operator=(Value other) noexcept {
    const Value previous(std::move(*this));
    MoveFrom(other);
    return *this;
  }
  ~Value() {
    if (_owning) Drop();
  }

  Kind kind() const { return _kind; }
  bool isNone() const { return _kind == Kind::None; }
  bool isText() const { return _kind == Kind::Text; }
  bool isNumber() const { return _kind >= Kind::Int32 && _kind <= Kind::Double; }
  /// True for an object that has been destroyed.
  bool isDestroyed() const { return _kind == Kind::Object && !object(); }

  /// The content when it is exactly a `T` (bool, a number kind, a maths type or std::string); else null.
  template <class T>
  T* If() {
    return _kind == KindOf<T>() ? &stored<T>() : nullptr;
  }
  template <class T>
  const T* If() const {
    return const_cast<Value*>(this)->If<T>();
  }
  /// Null when the value is no object, or a destroyed one.
  Object* object() const {
    if (_kind != Kind::Object) return nullptr;
    if (!_owning) return stored<HandleBase>().object();
    return stored<Object*>()->isDestroyed() ? nullptr : stored<Object*>();
  }
  /// The object when it is a live `T`; else null.
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(object());
  }

  // These throw `Error` for any other kind. A number converts to any number kind that has room for it; its fraction
  // is cut off.
  bool AsBool() const { return _kind == Kind::Bool ? stored<bool>() : (ThrowNot("a boolean"), false); }
  int32_t AsInt32() const { return _kind == Kind::Int32 ? stored<int32_t>() : NarrowToInt32(); }
  int64_t AsInt64() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  double AsDouble() const { return _kind == Kind::Double ? stored<double>() : WidenToDouble(); }
  const std::string& AsText() const;

  /// The text form: empty for none, "True" or "False", numbers as `NumberText` writes them.
  std::string ToString() const;
  /// What the value is, for a message: "nil", "a number", "a Host.Transform".
  std::string Describe() const;
  /// The description of an object's or a maths value's class; else null.
  const Type* type() const;
  [[noreturn]] void ThrowNot(std::string_view expected) const;

  /// The same kind and content; for objects, the same object.
  friend bool operator==(const Value& a, const Value& b) { return a.Equals(b); }
  size_t Hash() const;

 private:
  template <class T>
  static constexpr Kind KindOf() {
    constexpr bool matches[] = {false,
                                OneOf<T, bool>,
                                OneOf<T, int32_t>,
                                OneOf<T, int64_t>,
                                OneOf<T, float>,
                                OneOf<T, double>,
                                OneOf<T, Vector2>,
                                OneOf<T, Vector3>,
                                OneOf<T, Vector4>,
                                OneOf<T, Quaternion>,
                                OneOf<T, Color>,
                                OneOf<T, Rect>,
                                OneOf<T, std::string>};
    constexpr auto index = std::find(std::begin(matches), std::end(matches), true) - std::begin(matches);
    static_assert(index < std::ssize(matches), "A Value does not hold this type in place");
    return std::integral_constant<Kind, static_cast<Kind>(index)>::value;
  }
  template <class T>
  T& stored() const {
    return *std::launder(reinterpret_cast<T*>(_storage));
  }

  static constexpr size_t kPlainSize = 16;

  void CopyFrom(const Value& other) {
    _kind = other._kind;
    _owning = other._owning;
    std::memcpy(_storage, other._storage, kPlainSize);
    if (_owning) CopyOwned(other);
  }
  void MoveFrom(Value& other) noexcept {
    _kind = other._kind;
    _owning = other._owning;
    std::memcpy(_storage, other._storage, kPlainSize);
    if (_kind == Kind::Text) MoveText(other);
    other._kind = Kind::None;
    other._owning = false;
  }
  void CopyOwned(const Value& other);
  void MoveText(Value& other) noexcept;
  void Drop() noexcept;
  bool Equals(const Value& other) const;
  int32_t NarrowToInt32() const;
  double WidenToDouble() const;

  alignas(std::string) mutable unsigned char _storage[sizeof(std::string)] = {};
  Kind _kind = Kind::None;
  /// Set for a text and for an owned object.
  bool _owning = false;
};

/// An array of values, such as an event's arguments.
using Values = std::vector<Value>;

}  // namespace motte::inline host

template <>
struct std::hash<motte::Value> {
  size_t operator()(const motte::Value& value) const { return value.Hash(); }
};
