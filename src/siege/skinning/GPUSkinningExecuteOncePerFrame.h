#pragma once

#include <cstdint>

#include "host/core/Object.h"
#include "host/scene/Clock.h"

namespace motte {

/// Lets a piece of work run once a frame, whoever asks first.
class GPUSkinningExecuteOncePerFrame : public Object {
 public:
  /// Not yet run in this frame.
  bool CanBeExecute() const { return frameCount != Clock::frameCount(); }
  void MarkAsExecuted() { frameCount = static_cast<int>(Clock::frameCount()); }

  /// The frame in which it last ran; -1 before the first.
  int frameCount = -1;
};

}  // namespace motte
