#pragma once

#include <vector>

#include "host/core/Maths.h"
#include "host/core/Object.h"

namespace motte {

/// One baked frame of a clip.
class GPUSkinningFrame : public Object {
 public:
  /// The inverse of the root bone's matrix in this frame, worked out on the first call. Identity for a bone that the
  /// frame lacks.
  const Matrix4& RootMotionInv(int rootBoneIndex) {
    if (!rootMotionInvInit) {
      const bool has = rootBoneIndex >= 0 && static_cast<size_t>(rootBoneIndex) < matrices.size();
      rootMotionInv = has ? matrices[static_cast<size_t>(rootBoneIndex)].inverse() : Matrix4();
      rootMotionInvInit = true;
    }
    return rootMotionInv;
  }

  /// One a bone: its skinning matrix in this frame.
  std::vector<Matrix4> matrices;
  /// Turns the model's forward axis into the direction that the root moves in this frame.
  Quaternion rootMotionDeltaPositionQ;
  /// How far the root moves in this frame.
  float rootMotionDeltaPositionL = 0;
  /// The turn of the root in this frame.
  Quaternion rootMotionDeltaRotation;
  bool rootMotionInvInit = false;
  Matrix4 rootMotionInv;
};

}  // namespace motte
