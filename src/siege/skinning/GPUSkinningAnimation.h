#pragma once

#include "host/core/Asset.h"
#include "host/core/Ref.h"
#include "host/render/Mesh.h"
#include "siege/skinning/GPUSkinningBone.h"
#include "siege/skinning/GPUSkinningClip.h"

namespace motte::inline host {
class SkinningBake;
}  // namespace motte::inline host

namespace motte {

/// What the bake made of a skinned model: its skeleton, its clips, and the size of its bone-matrix texture. The models
/// that play it share it.
class GPUSkinningAnimation : public Asset {
 public:
  /// What the bake of a model's file holds, as players read it; named as the bake.
  static Ref<GPUSkinningAnimation> FromBake(const SkinningBake& bake);

  /// The first clip of that name; null when there is none.
  GPUSkinningClip* FindClip(std::string_view clipName) const;

  /// Shared resources are keyed by it.
  std::string guid;
  int totalBonesNum = 0;
  /// Index = bone index.
  std::vector<Ref<GPUSkinningBone>> bones;
  int rootBoneIndex = 0;
  std::vector<Ref<GPUSkinningClip>> clips;
  /// Around the model in every frame of every clip, in its own space.
  Bounds bounds;
  /// Of the bone-matrix texture, in pixels.
  int textureWidth = 0;
  int textureHeight = 0;
  /// The upper limits of the distance bands: band 0 is nearer than the first.
  std::vector<float> lodDistances;
  /// For bands 1, 2, ...
  std::vector<Ref<Mesh>> lodMeshes;
  /// Of each model's sphere for visibility.
  float sphereRadius = 1.0F;
};

}  // namespace motte
