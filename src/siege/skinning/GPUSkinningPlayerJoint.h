#pragma once

#include "host/scene/Component.h"

namespace motte {

/// An attach point that a GPU-skinning player keeps on one of its model's bones: what is put under its object follows
/// the bone.
class GPUSkinningPlayerJoint : public Component {
 public:
  /// Sets both fields.
  void Init(int boneIndex, std::string boneGUID) {
    this->boneIndex = boneIndex;
    this->boneGUID = std::move(boneGUID);
  }

  /// The bone in the animation's `bones`.
  int boneIndex = 0;
  /// The `guid` of the bone, by which a model's attach points are found again.
  std::string boneGUID;
};

}  // namespace motte
