#pragma once

#include "siege/models/SiegeSoldierModel.h"
#include "siege/motion/ShaderPropertyType.h"

namespace motte {

class GPUSkinningPlayer;
class GPUSkinningPlayerMono;

/// The ordinary soldier, drawn by the GPU-skinning players of its object and its children, which play in step. The
/// flash and the shader motions go into the players' property blocks; a dead body greys from 1 to 2 seconds after
/// death and dissolves in the last second before it is removed.
class SiegeArmyBehavior : public SiegeSoldierModel {
 public:
  /// The four shader property identifiers from their names.
  void UpdateShaderName();

  bool dissolveWhenDead = true;
  std::string dissolveFactoName = "_DissolveFactor";
  std::string greyFactorName = "_GreyFactor";

  /// Every GPU-skinning component of the object and its children, found at creation.
  const std::vector<Handle<GPUSkinningPlayerMono>>& anims() const { return _anims; }

 protected:
  void OnCreate() override;

  bool hasPlayers() const override;
  std::string PlayingName() const override;
  void PlayOnPlayers(const std::string& motion, bool isResetTime) override;
  float PlaySpeed() const override;
  void WritePlaySpeed(float speed) override;
  void WriteRunFactor(float factor) override;
  void WriteTimeScaleMode(bool isIgnoreTimeScale) override;
  void WriteHitColor(Color color) override;
  void WriteLight(bool isLight) override;
  void WriteLayer(int layerIndex) override;
  void DeadLook(float deadTime) override;
  bool smoothsAttackTurn() const override { return true; }

  /// The players that are built, in order.
  std::vector<Ref<GPUSkinningPlayer>> players() const;
  /// The first of them; null without one.
  GPUSkinningPlayer* firstPlayer() const;

  int _hitShaderColorId = 0;
  int _dissolveFactoId = 0;
  int _greyFactorId = 0;
  int _receiveLightShaderId = 0;

 private:
  friend void DescribeSiegeModels(Types& types);

  void OnAnimEvent(Ref<GPUSkinningPlayer> player, int eventId);
  void OnShaderMotionChange(ShaderPropertyType protertyType, int protertyId, const std::string& protertyName,
                            Value shaderValue);
  Value OnGetProtertyValue(ShaderPropertyType protertyType, int protertyId, const std::string& protertyName);

  std::vector<Handle<GPUSkinningPlayerMono>> _anims;
};

}  // namespace motte
