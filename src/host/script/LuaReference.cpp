/*
 * Passes calls on a held Lua value to its bridge, once bridge() has confirmed the thread and that
 * the state is open. Invoke logs what fails; the throwing variants leave it to the caller.
 */
#include "host/script/LuaReference.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/script/Bridge.h"

namespace motte::inline host {

bool LuaReference::isAlive() const { return _bridge && _bridge->isOpen(); }

std::string LuaReference::ToString() const { return fmt::format("{}: {}", type().name(), _address); }

Bridge* LuaReference::bridge() const {
  Bridge::CheckThread();
  return _bridge && _bridge->isOpen() ? _bridge.get() : nullptr;
}

Value LuaReference::Invoke(std::span<const Value> arguments) {
  try {
    Bridge* open = bridge();
    return open ? open->Call(*this, arguments) : Value();
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    return {};
  }
}

Value LuaReference::InvokeOrThrow(std::span<const Value> arguments) {
  Bridge* open = bridge();
  if (!open) throw Error("The function's Lua state is closed");
  return open->Call(*this, arguments);
}

Value LuaReference::CallOrThrow(std::string_view text) {
  Bridge* open = bridge();
  if (!open) throw Error("The function's Lua state is closed");
  return open->Call(*this, text);
}

void LuaReference::Free() {
  if (!_bridge) return Callable::Free();
  // The object is not deleted here: it is marked destroyed, then handed to the bridge, which still
  // needs its registry index. Without a bridge there is nothing to release in Lua.
  MarkDestroyed();
  _bridge->Drop(this);
}

}  // namespace motte::inline host
