#pragma once

#include "siege/models/SiegeSoldierModel.h"

namespace motte {

class DynamicBakeMesh;

/// The ordinary soldier on flip-books of baked meshes. The flash goes into each player's own material, and a lit
/// soldier draws it with the shared unlit shader.
class SiegeCompatibleArmyBehavior : public SiegeSoldierModel {
 public:
  /// The two shader property identifiers from their names.
  void UpdateShaderName();

  /// Every baked-mesh player of the object and its children, found at creation.
  const std::vector<Handle<DynamicBakeMesh>>& anims() const { return _anims; }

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

 private:
  friend void DescribeSiegeModels(Types& types);

  void OnAnimEvent(Handle<DynamicBakeMesh> player, std::string eventMsg);

  std::vector<Handle<DynamicBakeMesh>> _anims;
  int _hitShaderColorId = 0;
  int _receiveLightShaderId = 0;
};

}  // namespace motte
