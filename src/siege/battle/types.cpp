/*
 * Registers the motion enum and the shared battle state under the names that scripts use. Scripts
 * reach the same static variables that the battle code reads, so a script's write takes effect
 * without any copying step.
 */
#include "host/core/Describe.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/battle/SiegeMotionType.h"

namespace motte {

void DescribeSiegeBattle(Types& types) {
  using enum SiegeMotionType;
  // The names are spelled out again here, apart from the table behind `MotionName`, so a new or
  // renamed motion has to be entered in both places.
  types.Enum<SiegeMotionType>("SiegeMotionType", {{"stand", stand},
                                                  {"attack", attack},
                                                  {"run", run},
                                                  {"die", die},
                                                  {"win", win},
                                                  {"Standup", Standup},
                                                  {"hit", hit},
                                                  {"attack01", attack01},
                                                  {"attack02", attack02},
                                                  {"attack03", attack03},
                                                  {"readyIn", readyIn},
                                                  {"readyOut", readyOut},
                                                  {"stand01", stand01},
                                                  {"stand02", stand02}});

  // The two atomics go through a load and a store, since an atomic cannot be copied as a plain
  // field can. The others are registered by address.
  types.Class<SiegeBattleData>("SiegeBattleData")
      .StaticField("gridSizeX", &SiegeBattleData::gridSizeX)
      .StaticProperty(
          "gridSizeY", [] { return SiegeBattleData::gridSizeY.load(); },
          [](float unit) { SiegeBattleData::gridSizeY = unit; })
      .StaticField("defendList", &SiegeBattleData::defendList)
      .StaticField("attackList", &SiegeBattleData::attackList)
      .StaticProperty(
          "isBattling", [] { return SiegeBattleData::isBattling.load(); },
          [](bool battling) { SiegeBattleData::isBattling = battling; });
}

}  // namespace motte
