#pragma once

#include "host/core/Handle.h"
#include "host/core/Maths.h"
#include "host/scene/Transform.h"

namespace motte {

/// One bone of a baked skeleton.
class GPUSkinningBone : public Object {
 public:
  /// From the model's space to the bone's, in the pose that the mesh was made in.
  const Matrix4& BindposeInv() {
    if (!bindposeInvInit) {
      bindposeInv = bindpose.inverse();
      bindposeInvInit = true;
    }
    return bindposeInv;
  }

  /// The bone of the model that the bake sampled; none at run time.
  Handle<Transform> transform;
  Matrix4 bindpose;
  /// -1 for a root.
  int parentBoneIndex = -1;
  std::vector<int> childrenBonesIndices;
  Matrix4 animationMatrix;
  std::string name;
  std::string guid;
  /// The model gets an attach point that follows this bone.
  bool isExposed = false;
  /// Set once `bindposeInv` holds the inverse of `bindpose`.
  bool bindposeInvInit = false;
  Matrix4 bindposeInv;
};

}  // namespace motte
