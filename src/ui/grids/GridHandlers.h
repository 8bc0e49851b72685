#pragma once

#include "host/core/Callback.h"
#include "host/core/Error.h"
#include "host/core/Hashtable.h"

// Calls into the table of named handlers that a grid shares with its items.
namespace motte::GridHandlers {

/// Gives the handler's result. One that is not registered is skipped.
template <class... Args>
Value CallOptional(const Ref<Hashtable>& handlers, std::string_view name, const Args&... arguments) {
  const Value handler = handlers ? handlers->Get(name) : Value();
  return handler.isNone() ? Value() : FromValue<Callable>(handler).Call(arguments...);
}

/// The same, but throws `Error` for one that is not registered.
template <class... Args>
Value CallRequired(const Ref<Hashtable>& handlers, std::string_view name, const Args&... arguments) {
  if (!handlers || handlers->Get(name).isNone()) throw Error("The grid has no handler \"" + std::string(name) + '"');
  return CallOptional(handlers, name, arguments...);
}

}  // namespace motte::GridHandlers
