#pragma once

#include "host/assets/TextAsset.h"
#include "host/render/Texture.h"
#include "siege/skinning/GPUSkinningAnimation.h"

namespace motte {

/// Helpers for baked animations.
class GPUSkinningUtil {
 public:
  /// The bone-matrix texture, named "GPUSkinningTextureMatrix", from the bake's half floats. Null when either is
  /// missing. Throws `Error` when the bytes do not fill the animation's texture size exactly.
  static Ref<Texture> CreateTexture2D(const TextAsset* textureRawData, const GPUSkinningAnimation* anim);
  /// The frame at that share of the clip, from 0 to 1 (clamped); 0 without a clip.
  static int NormalizeTimeToFrameIndex(const GPUSkinningClip* clip, float normalizedTime);
  /// The share of the clip at that frame (clamped to the clip); 0 without a clip, or with one frame.
  static float FrameIndexToNormalizedTime(const GPUSkinningClip* clip, int frameIndex);
  /// The bone names from the root down to the bone, joined by "/"; empty for an index outside the bones.
  static std::optional<std::string> BoneHierarchyPath(const std::vector<Ref<GPUSkinningBone>>& bones, int boneIndex);
  static std::optional<std::string> BoneHierarchyPath(const GPUSkinningAnimation* anim, int boneIndex);
  /// One line a bone, from the root down, indented by four spaces a level.
  static std::string BonesHierarchyTree(const GPUSkinningAnimation* anim);
  /// Lower-case hexadecimal digits of the MD5 digest of the text's bytes.
  static std::string MD5(std::string_view text);
  /// There is no editor to tell.
  static void MarkAllScenesDirty() {}
};

}  // namespace motte
