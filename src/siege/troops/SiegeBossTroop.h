#pragma once

#include <map>

#include "siege/troops/SiegeTroopBase.h"

namespace motte {

/// Fights its targets in stages: a target may be held back under a stage key, and the smallest waiting stage begins
/// when the current targets are gone. It walks straight along z.
class SiegeBossTroop : public SiegeTroopBase {
 public:
  using StageQuery = Callback<int(Handle<SiegeTroopBase> target)>;

  void CustomUpdate() override;
  /// With `getAttackIndex` answering a key other than 0, the target waits in that stage.
  void AddAttackTarget(int myUnitId, Handle<SiegeTroopBase> target) override;

  /// The stage key of a target being added; 0 for none.
  StageQuery getAttackIndex;
  /// The key of the stage being fought.
  int curAttackListIndex() const { return _curAttackListIndex; }

  Vector3 _distanceVec1;
  Vector3 _distanceVec2;

 protected:
  void OnDestroy() override;
  void BattleStep() override;

 private:
  friend void DescribeSiegeTroops(Types& types);

  int _curAttackListIndex = 0;
  /// The last destination it chose.
  Vector3 _moveTargetVector;
  /// Staged targets by key, smallest first.
  std::map<int, Troops> _readyTargetMap;
};

}  // namespace motte
