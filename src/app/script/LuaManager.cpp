#include "app/script/LuaManager.h"

#include "host/scene/Clock.h"

namespace motte {

float LuaManager::GetStartupCost() { return static_cast<float>(Clock::realTime()) - startupTime; }

}  // namespace motte
