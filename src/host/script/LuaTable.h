#pragma once

#include <optional>

#include "host/script/LuaFunction.h"

namespace motte::inline host {

/// A Lua table. Once its state is closed it reads as empty and ignores writes.
class LuaTable final : public LuaReference {
 public:
  // These honour metamethods, so inherited members are found. An error in one is thrown as `Error`.
  Value Get(const Value& key) const;
  void Set(const Value& key, const Value& value);
  /// Without metamethods.
  Value GetRaw(const Value& key) const;

  // Empty when the member is nil. A member of another type throws `Error`.
  Ref<LuaFunction> GetFunction(std::string_view name) const;
  Ref<LuaTable> GetTable(std::string_view name) const;

  /// Calls `table:name(arguments...)` as `LuaFunction::Call` does. A missing member is skipped and gives none.
  template <class... Args>
  Value CallMethod(std::string_view name, const Args&... arguments) {
    const Ref<LuaFunction> function = GetFunction(name);
    return function ? function->Call(*this, arguments...) : Value();
  }

  /// Calls `table:name(arguments...)`, as `LuaFunction::Invoke` calls, on the table that this one holds under the
  /// dotted `path`: when each step there is a table of the holder's own and the method a Lua function of the table's
  /// own. Nullopt, with nothing called, otherwise; `Get` and `GetFunction` tell the rest.
  std::optional<Value> InvokeMethodAt(std::string_view path, std::string_view name,
                                      std::span<const Value> arguments) const;

  /// The length of its sequence, like `#table`.
  int length() const;
  /// Its own keys and values, in Lua's order, which changes from run to run.
  std::vector<std::pair<Value, Value>> Entries() const;
};

}  // namespace motte::inline host
