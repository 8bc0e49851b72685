#pragma once

#include "host/render/Material.h"
#include "siege/skinning/GPUSkinningExecuteOncePerFrame.h"

namespace motte {

/// One variant of a model's material, with the guard that sets its shared values once a frame.
class GPUSkinningMaterial : public Object {
 public:
  /// A copy of the model's material with one variant's keyword on.
  Ref<Material> material;
  /// Lets the texture and its size be set on `material` once a frame.
  Ref<GPUSkinningExecuteOncePerFrame> executeOncePerFrame = New<GPUSkinningExecuteOncePerFrame>();
};

}  // namespace motte
