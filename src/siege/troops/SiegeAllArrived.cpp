#include "siege/troops/SiegeAllArrived.h"

#include "siege/army/SiegeArmyBehaviorBase.h"

namespace motte {

SiegeAllArrived::SiegeAllArrived(std::vector<Handle<SiegeArmyBehaviorBase>> armies, Callback<void(Value parm)> callBack,
                                 Value parm)
    : _armies(std::move(armies)),
      _arrived(_armies.size(), false),
      _callBack(std::move(callBack)),
      _parm(std::move(parm)) {}

void SiegeAllArrived::Arrive(const Handle<SiegeArmyBehaviorBase>& army) {
  if (_isDone) return;
  // A soldier listed twice, or an empty place in the list, counts once for each place.
  for (size_t i = 0; i < _armies.size(); ++i) {
    if (_arrived[i] || _armies[i] != army) continue;
    _arrived[i] = true;
    if (++_arrivedCount == _armies.size()) Finish();
    return;
  }
}

void SiegeAllArrived::Start() {
  if (!_isDone && _arrivedCount == _armies.size()) Finish();
}

void SiegeAllArrived::Finish() {
  // Taken before the call, which may start the next walk.
  const Callback<void(Value parm)> callBack = _callBack;
  const Value parm = _parm;
  Detach();
  callBack(parm);
}

void SiegeAllArrived::Detach() {
  _isDone = true;
  _callBack = nullptr;
  _parm = Value();
  const Ref<SiegeAllArrived> self(this);
  for (const Handle<SiegeArmyBehaviorBase>& army : _armies) {
    if (army) army->RemoveArrivalWatcher(self);
  }
}

}  // namespace motte
