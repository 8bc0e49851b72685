#pragma once

#include "host/core/Object.h"

namespace motte {

/// An event that a clip raises when it reaches a frame.
class GPUSkinningAnimEvent : public Object {
 public:
  /// -1 when this one's frame comes after the other's, else 1: never 0.
  int CompareTo(const GPUSkinningAnimEvent& other) const { return frameIndex > other.frameIndex ? -1 : 1; }

  int frameIndex = 0;
  int eventId = 0;
};

}  // namespace motte
