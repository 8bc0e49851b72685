#include "siege/skinning/GPUSkinningAnimation.h"

namespace motte {

GPUSkinningClip* GPUSkinningAnimation::FindClip(std::string_view clipName) const {
  for (const Ref<GPUSkinningClip>& clip : clips) {
    if (clip && clip->name == clipName) return clip.get();
  }
  return nullptr;
}

}  // namespace motte
