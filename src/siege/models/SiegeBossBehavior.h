#pragma once

#include "siege/models/SiegeArmyBehavior.h"
#include "siege/models/SiegeBossModel.h"

namespace motte {

/// A boss on GPU-skinning players: several hit points for projectiles, and it fights squads, not soldiers.
class SiegeBossBehavior : public SiegeBossModel<SiegeArmyBehavior> {
 public:
  /// As the ordinary soldier; a lit boss also stops pushing its property blocks every frame.
  void Light(bool isLight) override;
};

}  // namespace motte
