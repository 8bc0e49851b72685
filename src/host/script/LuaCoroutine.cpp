/*
 * Resumes a coroutine through its bridge: Invoke logs a failure and gives none, while
 * ResumeOrThrow passes it on to the caller.
 */
#include "host/script/LuaCoroutine.h"

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/script/Bridge.h"

namespace motte::inline host {

bool LuaCoroutine::isAlive() const {
  // The thread is tested before bridge() is called, which would throw on another thread; there the
  // answer is simply false.
  if (!LuaReference::isAlive() || !MainThread::IsCurrent()) return false;
  try {
    return bridge()->IsSuspended(*this);
  } catch (const Error&) {
    return false;
  }
}

Value LuaCoroutine::Invoke(std::span<const Value> arguments) {
  try {
    Bridge* open = bridge();
    return open ? open->Resume(*this, arguments) : Value();
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    return {};
  }
}

Value LuaCoroutine::ResumeOrThrow(std::span<const Value> arguments) {
  Bridge* open = bridge();
  if (!open) throw Error("The coroutine's Lua state is closed");
  return open->Resume(*this, arguments);
}

}  // namespace motte::inline host
