#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/anim/SkinningData.h"
#include "host/core/Asset.h"
#include "host/core/Maths.h"
#include "host/core/Ref.h"
#include "host/core/Value.h"

namespace motte::inline host {

class Mesh;
class SceneObject;

/// The bone animation of a skinned model, sampled into matrices for a vertex shader to read from a texture.
///
/// The bone-matrix texture holds four half floats a pixel, pixel after pixel and row after row. Frame f of a clip
/// begins at pixel `pixelSegmentation` + f × `totalBonesNum()` × 3, and bone b's three pixels there are the top three
/// rows of its skinning matrix: pixel k holds row k, the entries (k, 0), (k, 1), (k, 2) and the translation (k, 3), so
/// that a skinned position's k-th coordinate is dot(pixel k, (x, y, z, 1)). The clips follow each other in their
/// order. A shader finds pixel i at (i mod `textureWidth`, i div `textureWidth`).
class SkinningBake final : public Asset {
 public:
  /// Samples every clip of the model whose template `model` is (as a glTF file loads: an `Animation` at its root and
  /// one skin among its `SkinnedMeshRenderer`s), then leaves the model in the pose it had. `guid` names the result.
  /// Throws `Error` that says why a model cannot be baked: no skinned mesh, two skins, no clip, a clip of a wrap mode
  /// that cannot be baked, a bone or mesh that the settings name and the model lacks, or a texture too large.
  static Ref<SkinningBake> Bake(SceneObject& model, const SkinningBakeSettings& settings, std::string guid);
  /// The identity of a bake: the digest of the model's file and its import settings, in lower-case hexadecimal.
  static std::string GuidOf(std::string_view modelBytes, std::string_view importSettings);
  /// The widest texture that is baked; a model that needs more rows than this fails.
  static constexpr int kMaxTextureSize = 2048;

  /// Each frame of each clip takes three pixels a bone.
  int totalBonesNum() const { return static_cast<int>(bones.size()); }
  /// The bake among the objects of a model's file, or null when its import settings asked for none.
  static Ref<SkinningBake> Among(const Values& modelObjects);

  /// The first clip of that name, or null.
  const SkinningClip* FindClip(std::string_view clipName) const;

  /// What a mode of play makes of a bake, which a model's file then holds beside it. Set once at start-up; it may run
  /// on any thread.
  static inline std::function<Values(const Ref<SkinningBake>& bake)> makeProducts;

  /// Who shares the texture and the materials of a bake: `GuidOf` the model's file and its settings.
  std::string guid;
  std::vector<SkinningBone> bones;
  /// The bone that root motion follows: the top of the skeleton.
  int rootBoneIndex = 0;
  std::vector<SkinningClip> clips;
  /// Of the skinned mesh in every frame of every clip, in the model's space, with and without its root motion.
  Bounds bounds;
  /// Of the bone-matrix texture, in pixels.
  int textureWidth = 0;
  /// Of the bone-matrix texture, in pixels.
  int textureHeight = 0;
  /// Exactly `textureWidth` × `textureHeight` × 8 bytes: RGBA, 16-bit floats, little-endian.
  Bytes textureRawData;
  /// The skinned mesh, with its bone weights and bind poses, in the model's space.
  Ref<Mesh> mesh;
  std::vector<float> lodDistances;
  std::vector<Ref<Mesh>> lodMeshes;
  float sphereRadius = 1;

 private:
  void OnUnload() override;
};

/// A 32-bit float as the nearest 16-bit one, ties to even; past the largest finite half an infinity.
uint16_t ToHalf(float value);
/// A 16-bit float as a 32-bit one.
float FromHalf(uint16_t half);

}  // namespace motte::inline host
