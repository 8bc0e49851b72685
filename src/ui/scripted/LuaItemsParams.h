#pragma once

#include "ui/scripted/LuaItems.h"

namespace motte {

/// Another name under which templates can ask for a `LuaItems`.
class LuaItemsParams : public LuaItems {};

}  // namespace motte
