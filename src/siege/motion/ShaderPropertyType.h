#pragma once

#include <cstdint>

namespace motte {

/// What a shader property named to a `ShaderMotionControl` holds.
enum class ShaderPropertyType : int32_t { Color = 0, Float = 1 };

}  // namespace motte
