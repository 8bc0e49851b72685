#pragma once

#include "host/script/LuaReference.h"

namespace motte::inline host {

/// A Lua function: `function->Call(self, 1, "two")`. A `Ref` to it converts to any `Callback`.
class LuaFunction final : public LuaReference {};

}  // namespace motte::inline host
