#pragma once

#include "host/scene/Component.h"

namespace motte {

/// An attach point that a GPU-skinning player keeps on one of its model's bones: what is put under its object follows
/// the bone.
class GPUSkinningPlayerJoint : public Component {
 public:
  void Init(int boneIndex, std::string boneGUID) {
    this->boneIndex = boneIndex;
    this->boneGUID = std::move(boneGUID);
  }

  int boneIndex = 0;
  std::string boneGUID;
};

}  // namespace motte
