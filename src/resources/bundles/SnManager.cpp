/*
 * Deals out serial numbers from a stock that is refilled one block at a time.
 */
#include "resources/bundles/SnManager.h"

#include <numeric>

namespace motte {

int SnManager::GetSn() {
  if (_snDepot.empty()) _snDepot = NeedMoreSn(++_snApplyNum);
  const int sn = _snDepot.front();
  _snDepot.erase(_snDepot.begin());
  return sn;
}

std::vector<int> SnManager::NeedMoreSn(int snApplyNum) {
  std::vector<int> block(MAX_SN_AMOUNT);
  // Block 2 holds 200 to 299.
  std::iota(block.begin(), block.end(), snApplyNum * MAX_SN_AMOUNT);
  return block;
}

}  // namespace motte
