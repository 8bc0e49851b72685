/*
 * Looks up a shape's type description and words the shape for messages.
 */
#include "host/core/Shape.h"

#include "host/core/Type.h"

namespace motte::inline host {

const Type* Shape::type() const { return native ? Types::instance().Find(*native) : nullptr; }

std::string Shape::Describe() const {
  switch (form) {
    case Form::Any:
      return "any value";
    case Form::Bool:
      return "a boolean";
    case Form::Int32:
    case Form::Int64:
    case Form::Float:
    case Form::Double:
    case Form::Enum:
      return "a number";
    case Form::Text:
      return "a text";
    case Form::Function:
      return "a function";
    case Form::Array:
    case Form::List:
      // Nested sequences recurse, so `element` must be set: "a sequence, each item a sequence,
      // each item a number".
      return "a sequence, each item " + element->Describe();
    case Form::Class:
      return "a class or its name";
    default:
      // Maths, Struct and Object end here and need `native`.
      return "a " + NameOf(*native);
  }
}

}  // namespace motte::inline host
