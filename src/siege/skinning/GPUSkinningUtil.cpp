/*
 * Translates between a clip's frame indices and its normalized time, and turns a skeleton's index
 * links into readable paths and trees. The functions keep no state and answer missing input with
 * null, zero or empty text. Both walks over the skeleton fetch their bones through `BoneAt`, and
 * both bound their depth by the number of bones.
 */
#include "siege/skinning/GPUSkinningUtil.h"

#include <cmath>

#include "host/core/Digest.h"
#include "host/core/Text.h"

namespace motte {
namespace {

// Testing for a negative index first keeps a parent index of -1 from turning into a huge `size_t`;
// null ends the walk at either end of the skeleton.
const GPUSkinningBone* BoneAt(const std::vector<Ref<GPUSkinningBone>>& bones, int index) {
  return index >= 0 && static_cast<size_t>(index) < bones.size() ? bones[static_cast<size_t>(index)].get() : nullptr;
}

/// A broken skeleton whose parents or children run in a circle ends after as many steps as it has bones.
void AddTreeLines(const std::vector<Ref<GPUSkinningBone>>& bones, int index, size_t depth, std::string& tree) {
  const GPUSkinningBone* bone = BoneAt(bones, index);
  if (!bone || depth >= bones.size()) return;
  tree.append(depth * 4, ' ').append(bone->name).push_back('\n');
  for (const int child : bone->childrenBonesIndices) AddTreeLines(bones, child, depth + 1, tree);
}

}  // namespace

Ref<Texture> GPUSkinningUtil::CreateTexture2D(const TextAsset* textureRawData, const GPUSkinningAnimation* anim) {
  if (!textureRawData || !anim) return nullptr;
  const Bytes& bytes = textureRawData->bytes();
  return Texture::FromHalfFloats("GPUSkinningTextureMatrix", anim->textureWidth, anim->textureHeight,
                                 {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

int GPUSkinningUtil::NormalizeTimeToFrameIndex(const GPUSkinningClip* clip, float normalizedTime) {
  if (!clip) return 0;
  // A clip of 2 seconds at 30 frames a second gives 59, so a time of 0.5 becomes 29.5 and is cut
  // to frame 29.
  const float last = clip->length * static_cast<float>(clip->fps) - 1;
  const float index = std::trunc(std::clamp(normalizedTime, 0.0F, 1.0F) * last);
  // A clip of no length makes `last` -1 and the product negative or zero; that, like a NaN time,
  // ends at frame 0.
  return index > 0 ? static_cast<int>(index) : 0;
}

float GPUSkinningUtil::FrameIndexToNormalizedTime(const GPUSkinningClip* clip, int frameIndex) {
  if (!clip) return 0;
  const int last = clip->frameCount() - 1;
  // Leaves before the division, which a single frame would turn into 0 / 0.
  if (last <= 0) return 0;
  return static_cast<float>(std::clamp(frameIndex, 0, last)) / static_cast<float>(last);
}

std::optional<std::string> GPUSkinningUtil::BoneHierarchyPath(const std::vector<Ref<GPUSkinningBone>>& bones,
                                                              int boneIndex) {
  const GPUSkinningBone* bone = BoneAt(bones, boneIndex);
  if (!bone) return std::nullopt;
  std::string path = bone->name;
  // A sound chain reaches the root in fewer steps than there are bones; the limit ends a circular
  // one, whose names then repeat in the path.
  for (size_t steps = 0; steps < bones.size(); ++steps) {
    bone = BoneAt(bones, bone->parentBoneIndex);
    if (!bone) break;
    path = bone->name + "/" + path;
  }
  return path;
}

std::optional<std::string> GPUSkinningUtil::BoneHierarchyPath(const GPUSkinningAnimation* anim, int boneIndex) {
  if (!anim) return std::nullopt;
  return BoneHierarchyPath(anim->bones, boneIndex);
}

std::string GPUSkinningUtil::BonesHierarchyTree(const GPUSkinningAnimation* anim) {
  std::string tree;
  if (anim) AddTreeLines(anim->bones, anim->rootBoneIndex, 0, tree);
  return tree;
}

std::string GPUSkinningUtil::MD5(std::string_view text) { return Text::ToLower(Md5::Of(text)); }

}  // namespace motte
