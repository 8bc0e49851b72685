#pragma once

#include "host/scene/Component.h"

namespace motte {

/// A component that templates may carry. It has no behaviour: `WinsManager::CheckDispose` disposes the windows.
class WinDisposeManager : public Component {};

}  // namespace motte
