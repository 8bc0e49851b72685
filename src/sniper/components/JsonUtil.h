#pragma once

#include <string>
#include <string_view>

#include "host/core/Value.h"

namespace motte::inline host {
class Type;
}

namespace motte {

/// Turns objects into JSON text and back. A failure throws `Error`.
class IJsonConvert : public Object {
 public:
  using Object::ToString;
  /// An object of `type`, or a table when there is none.
  virtual Value ToObject(std::string_view content, const Type* type) = 0;
  virtual std::string ToString(const Value& value) = 0;
};

/// The converter that `JsonUtil` starts with: it writes nothing, and reads a new empty object of the type asked for.
class DefaultJsonConvert final : public IJsonConvert {
 public:
  static DefaultJsonConvert& INSTANCE();
  Value ToObject(std::string_view content, const Type* type) override;
  std::string ToString(const Value& value) override;
};

/// Writes an object's public members as JSON, and reads them back by name.
class ObjectJsonConvert final : public IJsonConvert {
 public:
  static ObjectJsonConvert& INSTANCE();
  Value ToObject(std::string_view content, const Type* type) override;
  std::string ToString(const Value& value) override;
};

/// JSON through whichever converter `JSON_CONVERT` holds. Failures are logged as errors.
class JsonUtil {
 public:
  /// `DefaultJsonConvert` at first.
  static Ref<IJsonConvert>& JSON_CONVERT();

  /// The empty text for none, or when the converter fails.
  static std::string ToString(const Value& obj);
  /// None for the empty text. A failure gives none, or with `throwable` is raised again.
  static Value ToObject(std::string_view content, bool throwable = false, const Type* type = nullptr);
};

}  // namespace motte
