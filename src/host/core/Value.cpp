/*
 * Holds a number, a maths value, a text or an object in one small buffer, told apart by `_kind`.
 * `_owning` marks the two contents that need work on copying and destruction: a string built in
 * the buffer, and a counted pointer to a plain object. Everything else, handles to scene objects
 * included, is copied as bytes. Conversions, comparison and hashing read the content through
 * `VisitContent` once none and objects have been dealt with.
 */
#include "host/core/Value.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/core/Type.h"

namespace motte::inline host {
namespace {

/// Calls `visit` with the content of a value that is neither none nor an object.
template <class Visit>
auto VisitContent(const Value& value, Visit visit) {
  using enum Value::Kind;
  // clang-format off
  switch (value.kind()) {
    case Bool: return visit(*value.If<bool>());
    case Int32: return visit(*value.If<int32_t>());
    case Int64: return visit(*value.If<int64_t>());
    case Float: return visit(*value.If<float>());
    case Double: return visit(*value.If<double>());
    case Vector2: return visit(*value.If<host::Vector2>());
    case Vector3: return visit(*value.If<host::Vector3>());
    case Vector4: return visit(*value.If<host::Vector4>());
    case Quaternion: return visit(*value.If<host::Quaternion>());
    case Color: return visit(*value.If<host::Color>());
    case Rect: return visit(*value.If<host::Rect>());
    // Only a text is left for a caller that keeps to the rule above; an object would make `AsText`
    // throw.
    default: return visit(value.AsText());
  }
  // clang-format on
}

template <SmallMaths T>
auto ComponentsOf(const T& content) {
  return std::bit_cast<std::array<float, sizeof(T) / sizeof(float)>>(content);
}

}  // namespace

Value::Value(std::string text) : _kind(Kind::Text), _owning(true) { new (_storage) std::string(std::move(text)); }

Value::Value(std::string_view text) : _kind(Kind::Text), _owning(true) { new (_storage) std::string(text); }

// A null pointer becomes none, since a `std::string_view` may not be made from one.
Value::Value(const char* text) : Value(text ? Value(std::string_view(text)) : Value()) {}

Value::Value(Object* object) {
  // A destroyed object becomes none at once. One destroyed later keeps its kind, and `isDestroyed`
  // tells.
  if (!object || object->isDestroyed()) return;
  _kind = Kind::Object;
  _owning = !object->isSceneOwned();
  if (_owning) {
    object->Retain();
    new (_storage) Object*(object);
  } else {
    new (_storage) HandleBase(object);
  }
}

// `CopyFrom` has already copied the kind and the bytes. For an object that leaves just the count
// to raise; a string needs a buffer of its own, so it is built anew over the bytes.
void Value::CopyOwned(const Value& other) {
  if (_kind == Kind::Text) {
    new (_storage) std::string(other.stored<std::string>());
  } else {
    stored<Object*>()->Retain();
  }
}

// A short string may point into itself, so its bytes cannot simply move. The emptied source is
// destroyed here because `MoveFrom` then marks it as none, and its destructor will not do it.
void Value::MoveText(Value& other) noexcept {
  new (_storage) std::string(std::move(other.stored<std::string>()));
  other.Drop();
}

// Leaves `_kind` and `_owning` as they are, so the value must be ending or be marked afresh by the
// caller.
void Value::Drop() noexcept {
  if (_kind == Kind::Text) {
    std::destroy_at(&stored<std::string>());
  } else {
    stored<Object*>()->Release();
  }
}

double Value::WidenToDouble() const {
  if (const auto* number = If<int32_t>()) return *number;
  if (const auto* number = If<float>()) return *number;
  if (const auto* number = If<int64_t>()) return static_cast<double>(*number);
  ThrowNot("a number");
}

int32_t Value::NarrowToInt32() const {
  const double number = AsDouble();
  // The fraction is cut off, so -2147483648.5 and 2147483647.9 still fit. The test is negated so
  // that NaN, which fails every comparison, is refused as well.
  if (!(number > -0x1p31 - 1 && number < 0x1p31)) throw Error(fmt::format("{} is no 32-bit integer", ToString()));
  return static_cast<int32_t>(number);
}

int64_t Value::AsInt64() const {
  // Must not go through `double`, which rounds whole numbers beyond 2^53.
  if (const auto* number = If<int64_t>()) return *number;
  const double number = AsDouble();
  // Doubles of this size have no fraction, so the lowest integer itself is the bound: -2^63 fits,
  // 2^63 does not.
  if (!(number >= -0x1p63 && number < 0x1p63)) throw Error(fmt::format("{} is no 64-bit integer", ToString()));
  return static_cast<int64_t>(number);
}

const std::string& Value::AsText() const {
  if (!isText()) ThrowNot("a text");
  return stored<std::string>();
}

std::string Value::ToString() const {
  if (isNone()) return {};
  if (_kind == Kind::Object) return object() ? object()->ToString() : "null";
  return VisitContent(*this, []<class T>(const T& content) -> std::string {
    if constexpr (std::is_same_v<T, bool>) {
      return content ? "True" : "False";
    } else if constexpr (std::floating_point<T>) {
      return NumberText::Of(content);
    } else if constexpr (SmallMaths<T>) {
      return fmt::format("({})", fmt::join(ComponentsOf(content), ", "));
    } else {
      return fmt::to_string(content);
    }
  });
}

std::string Value::Describe() const {
  if (isNone()) return "nil";
  if (_kind == Kind::Bool) return "a boolean";
  if (isNumber()) return "a number";
  if (isText()) return "a text";
  if (isDestroyed()) return "a destroyed object";
  return type() ? "a " + type()->name() : "a maths value";
}

const Type* Value::type() const {
  if (_kind == Kind::Object) return object() ? &object()->type() : nullptr;
  if (isNone()) return nullptr;
  return VisitContent(*this, []<class T>(const T&) { return Types::instance().Find(typeid(T)); });
}

void Value::ThrowNot(std::string_view expected) const {
  throw Error(fmt::format("expected {}, got {}", expected, Describe()));
}

bool Value::Equals(const Value& other) const {
  // A differing `_owning` means that one side stores a pointer and the other a handle, which must
  // not be read as each other.
  if (_kind != other._kind || _owning != other._owning) return false;
  if (isNone()) return true;
  if (_kind == Kind::Object) {
    // Compares what is stored, not `object()`, so a plain object that has been destroyed still
    // equals itself.
    return _owning ? stored<Object*>() == other.stored<Object*>() : stored<HandleBase>() == other.stored<HandleBase>();
  }
  return VisitContent(*this, [&]<class T>(const T& content) { return content == *other.If<T>(); });
}

// Equal values must give equal hashes. The kind is not mixed in, so values of different kinds may
// collide, and `==` tells them apart.
size_t Value::Hash() const {
  if (isNone()) return 0;
  if (_kind == Kind::Object) return _owning ? std::hash<Object*>()(stored<Object*>()) : stored<HandleBase>().Hash();
  return VisitContent(*this, []<class T>(const T& content) {
    if constexpr (SmallMaths<T>) {
      size_t hash = 0;
      // Hashes numbers, not bytes: 0 and -0 are equal but differ in their bits. The factor makes
      // the order count, so that (1, 2) and (2, 1) normally differ.
      for (const float component : ComponentsOf(content)) hash = hash * 31 + std::hash<float>()(component);
      return hash;
    } else {
      return std::hash<T>()(content);
    }
  });
}

}  // namespace motte::inline host
