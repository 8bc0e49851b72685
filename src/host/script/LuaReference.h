#pragma once

#include <memory>

#include "host/core/Callback.h"

struct lua_State;

namespace motte::inline host {

class Bridge;

/// Keeps one Lua table, function or coroutine alive. A Lua value has one reference object at a time, so references
/// compare by identity. It belongs to one state and is inert once that closes. Any thread may drop it; the Lua value
/// is let go on the main thread.
class LuaReference : public Callable {
 public:
  /// False once the state is closed.
  bool isAlive() const override;
  std::string ToString() const override;

  /// A protected call: a Lua error is logged with its traceback and gives none. So does a call from another thread.
  /// After the state closed, it silently gives none.
  Value Invoke(std::span<const Value> arguments) override;
  /// For callers that handle failures themselves: all three cases throw `Error`, and nothing is logged.
  Value InvokeOrThrow(std::span<const Value> arguments);
  template <class... Args>
  Value CallOrThrow(const Args&... arguments) {
    return InvokeOrThrow(std::array<Value, sizeof...(Args)>{ToValue(arguments)...});
  }
  /// The same with one text, which goes to Lua without a copy of its own, as suits a long one.
  Value CallOrThrow(std::string_view text);

 protected:
  /// The bridge, for use on the main thread: null when the state is closed. Throws `Error` on another thread.
  Bridge* bridge() const;

 private:
  friend class Bridge;

  void Free() override;

  std::shared_ptr<Bridge> _bridge;
  /// Its place in the registry.
  int _index = 0;
  const void* _address = nullptr;
};

}  // namespace motte::inline host
