#pragma once

#include "host/scene/Component.h"

namespace motte {

/// Base of the extended button and label.
class BaseUI : public Component {};

}  // namespace motte
