#pragma once

#include "host/script/LuaReference.h"

namespace motte::inline host {

/// Calls the callback so that a script's error is thrown like a native one, where a plain call would only log it.
template <class... Parameters, class... Args>
void CallOrThrow(const Callback<void(Parameters...)>& callback, Args&&... arguments) {
  if (!callback) return;
  // Held, since the call may overwrite the callback.
  if (const Ref<LuaReference> function = dynamic_cast<LuaReference*>(callback.callable())) {
    function->CallOrThrow(arguments...);
  } else {
    callback(std::forward<Args>(arguments)...);
  }
}

}  // namespace motte::inline host
