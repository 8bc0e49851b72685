#pragma once

#include <vector>

#include "host/core/Object.h"

namespace motte {

/// Hands out the serial numbers 0, 1, 2, ..., each once in the life of the process. Main thread only.
class SnManager {
 public:
  /// How many numbers are taken into stock at a time.
  static constexpr int MAX_SN_AMOUNT = 100;

  static SnManager& instance() { return Singleton<SnManager>(); }

  int GetSn();
  /// The numbers of that block, in order.
  static std::vector<int> NeedMoreSn(int snApplyNum);
  /// Numbers are not reused, so that a stale one can never name something new.
  void DisposeSn(int /*sn*/) {}

 private:
  /// The blocks taken after the first.
  int _snApplyNum = 0;
  std::vector<int> _snDepot = NeedMoreSn(0);
};

}  // namespace motte
