#pragma once

#include "siege/models/SiegeBossModel.h"
#include "siege/models/SiegeCompatibleAnimatorBehavior.h"
#include "siege/motion/ShaderPropertyType.h"

namespace motte {

/// A boss on the engine's state machines. Its shader motions and its light go into the skinned renderers' materials.
class SiegeCompatibleBossBehavior : public SiegeBossModel<SiegeCompatibleAnimatorBehavior> {
 public:
  /// The two shader property identifiers from their names.
  void UpdateShaderName();
  /// The receive-light float of every skin material: 0 when lit, 1 when not.
  void Light(bool isLight) override;

 protected:
  void OnCreate() override;

 private:
  friend void DescribeSiegeModels(Types& types);

  void OnShaderMotionChange(ShaderPropertyType protertyType, int protertyId, const std::string& protertyName,
                            Value shaderValue);
  Value OnGetProtertyValue(ShaderPropertyType protertyType, int protertyId, const std::string& protertyName);

  int _hitShaderColorId = 0;
  int _receiveLightShaderId = 0;
};

}  // namespace motte
