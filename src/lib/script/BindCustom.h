#pragma once

#include "host/core/Type.h"

namespace motte {

class BindCustom {
 public:
  /// The classes that scripts reach by name, in a fixed order and each after its base. A class joins the list by being
  /// described in its topic's types.cpp.
  static std::vector<const Type*> GetBindList() {
    std::vector<const Type*> types = Types::instance().All();
    std::erase_if(types, [](const Type* type) { return !type->isListed(); });
    return types;
  }
};

}  // namespace motte
