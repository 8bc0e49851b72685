#pragma once

#include "host/assets/TextAsset.h"
#include "siege/skinning/GPUSkinningPlayerResources.h"

namespace motte {

class GPUSkinningPlayerMono;

/// Keeps one set of resources for each baked animation and material that models play, for as long as one plays it.
class GPUSkinningPlayerMonoManager : public Object {
 public:
  /// Enters `player` with the resources for its animation and material, made on first use. Null when an asset is
  /// missing.
  Ref<GPUSkinningPlayerResources> Register(const Ref<GPUSkinningAnimation>& anim, const Ref<Mesh>& mesh,
                                           const Ref<Material>& originalMtrl, const Ref<TextAsset>& textureRawData,
                                           GPUSkinningPlayerMono* player);
  /// Takes `player` out of its resources, and frees them when it was the last.
  void Unregister(const GPUSkinningPlayerMono* player);

  std::vector<Ref<GPUSkinningPlayerResources>> items;
};

}  // namespace motte
