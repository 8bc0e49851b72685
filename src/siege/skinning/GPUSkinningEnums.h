#pragma once

#include <cstdint>

namespace motte {

/// How a baked clip goes on past its end.
enum class GPUSkinningWrapMode : int32_t { Once = 0, Loop = 1 };

/// What a model skips while no camera sees it.
enum class GPUSKinningCullingMode : int32_t {
  /// Nothing: it is posed as if seen.
  AlwaysAnimate = 0,
  /// Its pose, but not its root motion or its events.
  CullUpdateTransforms = 1,
  /// Its pose and its root motion; its time and events go on.
  CullCompletely = 2,
};

/// Bones a vertex, as the bake was asked for. Kept with the baked data; playing does not read it.
enum class GPUSkinningQuality : int32_t { Bone1 = 0, Bone2 = 1, Bone4 = 2 };

/// The kind of shader that the bake was asked to pair with the model. Kept with the baked data; playing does not
/// read it.
enum class GPUSkinningShaderType : int32_t {
  Unlit = 0,
  StandardSpecular = 1,
  StandardMetallic = 2,
  Diffuse = 3,
  IceDiffuse = 4
};

}  // namespace motte
