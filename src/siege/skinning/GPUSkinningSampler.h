#pragma once

#include "host/scene/Component.h"

namespace motte {

/// Where the bake's settings of a model sit in a scene. Baking happens when the game is packed or loaded, so a running
/// game finds it empty.
class GPUSkinningSampler : public Component {};

}  // namespace motte
