#pragma once

#include "host/render/Material.h"
#include "siege/skinning/GPUSkinningExecuteOncePerFrame.h"

namespace motte {

/// One variant of a model's material, with the guard that sets its shared values once a frame.
class GPUSkinningMaterial : public Object {
 public:
  Ref<Material> material;
  Ref<GPUSkinningExecuteOncePerFrame> executeOncePerFrame = New<GPUSkinningExecuteOncePerFrame>();
};

}  // namespace motte
