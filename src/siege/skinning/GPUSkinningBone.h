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
  /// From the bone's space to the model's, in the pose that the mesh was made in.
  Matrix4 bindpose;
  /// -1 for a root.
  int parentBoneIndex = -1;
  /// The bones whose parent this is.
  std::vector<int> childrenBonesIndices;
  /// Kept from the bake; playing does not read it.
  Matrix4 animationMatrix;
  /// Also the name of its attach point.
  std::string name;
  /// An attach point follows the bone of its `boneGUID`.
  std::string guid;
  /// The model gets an attach point that follows this bone.
  bool isExposed = false;
  /// Set once `bindposeInv` holds the inverse of `bindpose`.
  bool bindposeInvInit = false;
  /// Worked out by `BindposeInv` on the first call.
  Matrix4 bindposeInv;
};

}  // namespace motte
