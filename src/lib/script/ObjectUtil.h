/*
 * Reads a public field or constant of an object by name, for values whose type the host has
 * described.
 */
#pragma once

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Type.h"

namespace motte {

class ObjectUtil {
 public:
  static bool IsPublicField(const Member& member) {
    return (member.kind == Member::Kind::Field || member.kind == Member::Kind::Constant) && member.Has(kScript);
  }

  /// Throws `Error` when the object has no public field of that name.
  static Value GetFiled(const Value& object, std::string_view name) {
    const Type* type = object.type();
    const Member* field = type ? type->Find(name) : nullptr;
    // Only a name the first lookup misses is tried among the statics; a method found first ends in
    // the error.
    if (type && !field) field = type->FindStatic(name);
    if (!field || !IsPublicField(*field)) {
      throw Error(fmt::format("There is no field {} in {}", name, object.Describe()));
    }
    return field->Get(object);
  }
};

}  // namespace motte
