#include "siege/skinning/GPUSkinningClip.h"

#include <cmath>

#include "host/core/Error.h"

namespace motte {

int GPUSkinningClip::frameCount() const {
  const float count = std::trunc(length * static_cast<float>(fps));
  return count > 0 && std::isfinite(count) ? static_cast<int>(std::min(count, 1e9F)) : 0;
}

int GPUSkinningClip::FrameIndexAt(float time) const {
  const int count = frameCount();
  if (count <= 1) return 0;
  if (time == length) return count - 1;
  // Down, not towards zero, so that backwards play goes through the frames in turn.
  const float frame = std::floor(time * static_cast<float>(fps));
  if (std::isnan(frame)) return 0;
  switch (wrapMode) {
    case GPUSkinningWrapMode::Once:
      // Rounding may put a time just short of the end past the last frame: it stays there rather than wrap to 0.
      return static_cast<int>(std::clamp(frame, 0.0F, static_cast<float>(count - 1)));
    case GPUSkinningWrapMode::Loop: {
      // Backwards play wraps too, so that no index leaves the clip.
      const double wrapped = std::fmod(static_cast<double>(frame), count);
      if (std::isnan(wrapped)) return 0;
      return static_cast<int>(wrapped < 0 ? wrapped + count : wrapped) % count;
    }
  }
  throw Error("GPUSkinningClip: wrap mode " + std::to_string(static_cast<int>(wrapMode)) + " is not implemented");
}

GPUSkinningFrame* GPUSkinningClip::FrameAt(int index) const {
  return index >= 0 && static_cast<size_t>(index) < frames.size() ? frames[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace motte
