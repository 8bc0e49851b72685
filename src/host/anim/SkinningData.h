#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Maths.h"

namespace motte::inline host {

/// How a baked clip runs past its end.
enum class SkinningWrapMode { Once = 0, Loop = 1 };

/// One bone of a baked skeleton, in the skin's joint order.
struct SkinningBone {
  std::string name;
  /// The digest of the bone's path from the top of the skeleton, so that it outlives a new bake of the model.
  std::string guid;
  /// From the model's space to the bone's, in the pose that the mesh was made in.
  Matrix4 bindpose;
  /// -1 for a bone whose parent is no bone of the skin.
  int parentBoneIndex = -1;
  std::vector<int> childrenBonesIndices;
  /// The model gets an attach point for this bone.
  bool isExposed = false;
};

/// One sampled frame of a clip.
struct SkinningFrame {
  /// One a bone: the bone's skinning matrix in this frame, from the mesh's bind pose to the model's space.
  std::vector<Matrix4> matrices;
  /// Turns the model's forward axis (+z) onto the direction that the root bone moved in since the frame before.
  Quaternion rootMotionDeltaPositionQ;
  /// How far the root bone moved since the frame before, in the model's units.
  float rootMotionDeltaPositionL = 0;
  /// How far the root bone turned since the frame before.
  Quaternion rootMotionDeltaRotation;
};

/// A number that a clip hands its listener when it reaches a frame.
struct SkinningEvent {
  int frameIndex = 0;
  int eventId = 0;

  bool operator==(const SkinningEvent&) const = default;
};

struct SkinningClip {
  std::string name;
  /// In seconds.
  float length = 0;
  /// Frames a second; the clip has trunc(length × fps) frames.
  int fps = 30;
  SkinningWrapMode wrapMode = SkinningWrapMode::Once;
  std::vector<SkinningFrame> frames;
  /// The pixel of the bone-matrix texture where the clip's first frame begins.
  int pixelSegmentation = 0;
  /// The clip carries root motion: its frames' deltas are those of the root bone.
  bool rootMotionEnabled = false;
  /// Kept for the players; the bake does not read it.
  bool individualDifferenceEnabled = false;
  /// In the order the import settings give them.
  std::vector<SkinningEvent> events;
};

/// What a model's import settings ask of its bake, under "gpuSkinning" (docs/game-folder.md).
struct SkinningBakeSettings {
  struct Clip {
    /// Frames a second for this clip; the model's own when absent.
    std::optional<int> fps;
    bool rootMotion = false;
    bool individualDifference = false;
    std::vector<SkinningEvent> events;
  };

  /// Frames a second for every clip that names none.
  int fps = 30;
  /// By the clips' names as the model's settings give them.
  std::map<std::string, Clip, std::less<>> clips;
  /// The names of the bones that get attach points.
  std::vector<std::string> exposedBones;
  /// The distance bands for levels of detail, in the model's units.
  std::vector<float> lodDistances;
  /// The names of the model's meshes that are drawn in bands 1, 2, ...
  std::vector<std::string> lodMeshes;
  /// The radius of each model's bounding sphere for visibility.
  float sphereRadius = 1;

  /// Reads the "gpuSkinning" object of a model's import settings (JSON); none when there is none. Throws `Error` that
  /// says what is wrong.
  static std::optional<SkinningBakeSettings> Read(std::string_view importSettings);
};

}  // namespace motte::inline host
