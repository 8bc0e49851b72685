#pragma once

#include <array>

#include "host/render/CullingGroup.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/ShaderValues.h"
#include "host/render/Texture.h"
#include "siege/skinning/GPUSkinningAnimation.h"
#include "siege/skinning/GPUSkinningBetterList.h"
#include "siege/skinning/GPUSkinningMaterial.h"

namespace motte {

class GPUSkinningPlayer;
class GPUSkinningPlayerMono;

/// What every model with the same baked animation and the same material shares: the bone-matrix texture, six
/// variants of the material, the clock, and the group that tells which models are in view and how far away.
class GPUSkinningPlayerResources : public Object {
 public:
  /// Which variant of the material draws a model: with or without root motion, and while cross-fading, whether the
  /// clip faded from has it.
  enum class MaterialState : int32_t {
    RootOn_BlendOff = 0,
    RootOn_BlendOn_CrossFadeRootOn = 1,
    RootOn_BlendOn_CrossFadeRootOff = 2,
    RootOff_BlendOff = 3,
    RootOff_BlendOn_CrossFadeRootOn = 4,
    RootOff_BlendOn_CrossFadeRootOff = 5,
    Count = 6,
  };
  static constexpr int kStateCount = static_cast<int>(MaterialState::Count);
  /// The shader keyword of each variant, in the order of `MaterialState`.
  static const std::array<std::string, kStateCount> keywords;

  GPUSkinningPlayerResources();
  ~GPUSkinningPlayerResources() override;

  /// Makes the six variants of `originalMaterial`, unless they are made.
  void InitMaterial(const Ref<Material>& originalMaterial);
  /// Null before `InitMaterial`.
  GPUSkinningMaterial* GetMaterial(MaterialState state) const;

  /// Once a frame for these resources, whoever comes first: advances the shared clock by `deltaTime` and moves the
  /// players' spheres to their models. Once a frame for `mtrl`: sets its texture and texture size.
  void Update(float deltaTime, GPUSkinningMaterial& mtrl);
  /// Writes what the shader needs of one model's frame into its property block. `lastPlayedClip` is null, and
  /// `crossFadeFrame` -1, when it does not blend.
  void UpdatePlayingData(ShaderValues& mpb, const GPUSkinningClip& playingClip, int frameIndex, GPUSkinningFrame* frame,
                         bool rootMotionEnabled, const GPUSkinningClip* lastPlayedClip, int crossFadeFrameIndex,
                         GPUSkinningFrame* crossFadeFrame, float blend);

  /// Adds a model to those that share these resources, with its sphere. False when it is there already.
  bool AddPlayer(GPUSkinningPlayerMono& player);
  /// Takes a model out, with its sphere. False when it was not there.
  bool RemovePlayer(const GPUSkinningPlayerMono& player);
  /// The distance band of the player's sphere; 0 when it has none.
  int CurrentBand(const GPUSkinningPlayer& player) const;
  /// The mesh for a distance band: the full mesh for band 0, else the lower one for it, or the last there is.
  Ref<Mesh> MeshForBand(int band) const;
  /// Gives the model the mesh for its distance, or the full one when its levels of detail are off.
  void LODSettingChanged(GPUSkinningPlayer& player);
  /// The group that tells which players are in view, and how far from the main camera; null before the first player.
  const Ref<CullingGroup>& cullingGroup() const { return _cullingGroup; }
  /// Frees the texture, the variants and the visibility group, and forgets the players.
  void Destroy();

  Ref<GPUSkinningAnimation> anim;
  /// Of full detail.
  Ref<Mesh> mesh;
  Ref<Texture> texture;
  /// In the order they came.
  std::vector<Handle<GPUSkinningPlayerMono>> players;
  /// One a player, at the same index.
  GPUSkinningBetterList<CullingGroup::BoundingSphere> cullingBounds{100};
  std::vector<Ref<GPUSkinningMaterial>> mtrls;
  Ref<Material> originalMaterial;
  Ref<GPUSkinningExecuteOncePerFrame> executeOncePerFrame = New<GPUSkinningExecuteOncePerFrame>();
  /// Seconds on the clock that these resources share.
  float time = 0;

  // The shader's properties, looked up when the first resources are made.
  static inline int shaderPropID_GPUSkinning_TextureMatrix = -1;
  static inline int shaderPropID_GPUSkinning_TextureSize_NumPixelsPerFrame = 0;
  static inline int shaderPorpID_GPUSkinning_FrameIndex_PixelSegmentation = 0;
  static inline int shaderPropID_GPUSkinning_RootMotion = 0;
  static inline int shaderPropID_GPUSkinning_FrameIndex_PixelSegmentation_Blend_CrossFade = 0;
  static inline int shaderPropID_GPUSkinning_RootMotion_CrossFade = 0;

 private:
  /// Hands the group the spheres anew, after a player came or went.
  void SetCullingSpheres();
  void OnCullingStateChanged(Ref<CullingGroupEvent> event);

  Ref<CullingGroup> _cullingGroup;
};

}  // namespace motte
