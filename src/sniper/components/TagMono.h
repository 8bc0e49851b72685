#pragma once

#include "host/scene/Component.h"

namespace motte {

/// Marks an object for the scripts that look for it; it does nothing itself.
class TagMono : public Component {};

}  // namespace motte
