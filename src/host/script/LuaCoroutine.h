#pragma once

#include "host/script/LuaReference.h"

namespace motte::inline host {

/// A Lua coroutine, made by `coroutine.create`. Calling it resumes it: the arguments go to its body the first time and
/// are the results of its `coroutine.yield` after that, and it gives the first value that it yields. It is alive while
/// it can be resumed, so an error in it, which is logged with its traceback, ends it.
class LuaCoroutine final : public LuaReference {
 public:
  bool isAlive() const override;
  bool isResumable() const override { return true; }
  Value Invoke(std::span<const Value> arguments) override;
  /// For callers that handle failures themselves: throws `Error`, and logs nothing.
  Value ResumeOrThrow(std::span<const Value> arguments);
};

}  // namespace motte::inline host
