#pragma once

#include <string>
#include <typeinfo>

namespace motte::inline host {

class Type;
class Value;

/// What a field, a parameter or a result can hold. The script bridge and the template reader go by it.
struct Shape {
  enum class Form {
    Any,
    Bool,
    Int32,
    Int64,
    Float,
    Double,
    Text,
    Enum,      ///< An Int32 with names.
    Maths,     ///< One of the `SmallMaths` types.
    Struct,    ///< Any other plain struct; it crosses as a boxed copy.
    Object,    ///< An `Object`, by reference.
    Function,  ///< A `Callback`.
    Array,     ///< A std::vector; it crosses as a copied `Array`.
    List,      ///< A `List<T>`, by reference; an `Array` is accepted in its place.
    Class,     ///< A `Type`, given by its name.
  };

  Form form;
  /// Whether none is a value of its own.
  bool nullable = false;
  /// For Enum, Maths, Struct and Object: the C++ type.
  const std::type_info* native = nullptr;
  /// For Maths, Struct, Object and List: whether a value that is not none fits.
  bool (*accepts)(const Value&) = nullptr;
  /// For Array and List.
  const Shape* element = nullptr;

  /// The description of `native`; null when there is none.
  const Type* type() const;
  /// For a message: "a number", "a Host.Transform".
  std::string Describe() const;
};

}  // namespace motte::inline host
