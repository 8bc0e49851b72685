#pragma once

#include <vector>

#include "host/core/Callback.h"

namespace motte {

class SiegeArmyBehaviorBase;

/// The common end of one squad walk: counts each soldier once, when it arrives or dies, and calls back when all have.
/// Main thread.
class SiegeAllArrived : public Object {
 public:
  SiegeAllArrived(std::vector<Handle<SiegeArmyBehaviorBase>> armies, Callback<void(Value parm)> callBack, Value parm);

  /// Counts one place of `army` in the list, once; the last one calls back and detaches the counter from all.
  void Arrive(const Handle<SiegeArmyBehaviorBase>& army);
  /// Calls back at once when every soldier has been counted already, or there are none.
  void Start();
  /// Detaches the counter from every soldier; it then never calls back.
  void Detach();
  bool isDone() const { return _isDone; }

 private:
  void Finish();

  std::vector<Handle<SiegeArmyBehaviorBase>> _armies;
  std::vector<bool> _arrived;
  size_t _arrivedCount = 0;
  Callback<void(Value parm)> _callBack;
  Value _parm;
  bool _isDone = false;
};

}  // namespace motte
