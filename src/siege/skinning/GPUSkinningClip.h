#pragma once

#include "host/core/Ref.h"
#include "siege/skinning/GPUSkinningAnimEvent.h"
#include "siege/skinning/GPUSkinningEnums.h"
#include "siege/skinning/GPUSkinningFrame.h"

namespace motte {

/// One baked clip: `frameCount()` frames of bone matrices, one after another in the bone-matrix texture from pixel
/// `pixelSegmentation` on.
class GPUSkinningClip : public Object {
 public:
  /// trunc(`length` × `fps`), and never negative.
  int frameCount() const;
  /// The frame shown at `time` seconds into the clip: the last at `length` and after, and for a looping clip the
  /// frames over again past the end (and before the start). 0 for a clip without frames.
  int FrameIndexAt(float time) const;
  /// The frame, or null when the clip has no such frame.
  GPUSkinningFrame* FrameAt(int index) const;

  std::string name;
  /// In seconds.
  float length = 0;
  /// Frames a second.
  int fps = 0;
  GPUSkinningWrapMode wrapMode = GPUSkinningWrapMode::Once;
  std::vector<Ref<GPUSkinningFrame>> frames;
  /// The first pixel of the clip's first frame in the bone-matrix texture.
  int pixelSegmentation = 0;
  /// The baked frames carry the movement of the root.
  bool rootMotionEnabled = false;
  /// Kept from the bake; playing does not read it.
  bool individualDifferenceEnabled = false;
  std::vector<Ref<GPUSkinningAnimEvent>> events;
};

}  // namespace motte
