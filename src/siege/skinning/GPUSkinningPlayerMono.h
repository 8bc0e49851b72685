#pragma once

#include <map>

#include "host/assets/TextAsset.h"
#include "host/scene/Component.h"
#include "siege/skinning/GPUSkinningPlayer.h"
#include "siege/skinning/GPUSkinningPlayerMonoManager.h"

namespace motte {

/// Plays a baked animation on its object's mesh. It builds its `GPUSkinningPlayer` from the four assets when it first
/// runs, or when `Init` is called, and `StaticUpdate` steps every enabled one once a frame.
class GPUSkinningPlayerMono : public Component {
 public:
  /// Steps every enabled component that has a player, in the order they were enabled. What a handler enables,
  /// disables or destroys meanwhile counts from the next pass on, except that one it destroyed is not stepped. A model
  /// whose step fails is logged, and the others go on.
  static void StaticUpdate();
  /// Finds or makes the resources that the component's players share.
  static GPUSkinningPlayerMonoManager& playerManager();

  /// Builds the player, unless it is built or an asset is missing.
  void Init();
  /// Takes the assets and builds the player, unless it is built already.
  void Init(Ref<GPUSkinningAnimation> anim, Ref<Mesh> mesh, Ref<Material> mtrl, Ref<TextAsset> textureRawData);
  /// Null until it is built.
  const Ref<GPUSkinningPlayer>& Player() const { return player; }
  /// Plays the clip of that name at `speed` times its rate from now on.
  void SetMotionSpeed(const std::string& motionName, float speed) { _motionCustomSpeed[motionName] = speed; }
  /// Steps this one alone, as `StaticUpdate` does.
  void CustomUpdate();

  /// The enabled ones, in the order they were enabled.
  static inline std::vector<Handle<GPUSkinningPlayerMono>> _monos;

  /// The soldier that owns the model listens to the player's frame events.
  bool isDispathEvent = true;
  /// Plays on unscaled time.
  bool isIgnoreTimeScale = false;
  /// Speed of play, times the speed of the clip.
  float movieSpeedPercent = 1.0F;
  Ref<GPUSkinningAnimation> anim;
  Ref<Mesh> mesh;
  Ref<Material> mtrl;
  /// The bone-matrix texture's half floats, as the bake wrote them.
  Ref<TextAsset> textureRawData;
  /// The clip that plays once the player is built; negative for none.
  int defaultPlayingClipIndex = 0;
  bool rootMotionEnabled = false;
  bool lodEnabled = true;
  GPUSKinningCullingMode cullingMode = GPUSKinningCullingMode::CullUpdateTransforms;
  Ref<GPUSkinningPlayer> player;

 private:
  void OnFirstFrame() override { Init(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void PlayerRunUpdate();

  std::map<std::string, float, std::less<>> _motionCustomSpeed;
};

}  // namespace motte
