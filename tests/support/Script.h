#pragma once

#include "host/script/LuaState.h"

namespace motte::test {

/// A Lua state with every class bound and these globals for checks:
///
///     expect(actual, expected)       -- compares with ==
///     fails(pattern, f, ...)         -- f(...) must raise an error whose text matches the Lua pattern
///     frames(count)                  -- runs frames
class Script {
 public:
  Script();
  /// Uses a state that somebody else made and bound.
  explicit Script(Ref<LuaState> state);

  /// Gives the chunk's first result. A Lua error is thrown, and so fails the test with its traceback.
  Value Run(std::string_view chunk);
  template <class T>
  void Set(std::string_view global, const T& value) {
    _state->globals()->Set(global, ToValue(value));
  }
  LuaState& state() const { return *_state; }

 private:
  Ref<LuaState> _state;
};

}  // namespace motte::test
