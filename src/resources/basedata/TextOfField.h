#pragma once

#include "host/core/Hashtable.h"
#include "host/script/LuaTable.h"

namespace motte {

/// A field of a base-data row, which is a script table or a hash table. Empty when the row or the field is missing.
inline std::string TextOfField(const Value& row, const Value& field) {
  if (const auto* table = row.As<LuaTable>()) return table->Get(field).ToString();
  if (const auto* table = row.As<Hashtable>()) return table->Get(field).ToString();
  return {};
}

}  // namespace motte
