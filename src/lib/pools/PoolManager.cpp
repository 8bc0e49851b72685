/*
 * Each key has a first-in, first-out queue: Add puts an object at the back after its Destory, and
 * TakeOldest gives the front one, or an empty reference when none waits.
 */
#include "lib/pools/PoolManager.h"

#include <algorithm>

namespace motte {
namespace {

constexpr size_t kCapacity = 101;

}  // namespace

Ref<PoolData> PoolManager::TakeOldest(const std::string& key) {
  std::deque<Ref<PoolData>>& waiting = _dataDic[key];
  if (waiting.empty()) return {};
  Ref<PoolData> oldest = std::move(waiting.front());
  waiting.pop_front();
  return oldest;
}

void PoolManager::Add(const Ref<PoolData>& data, std::string_view className) {
  PoolData& returned = *data;
  if (returned.isRemove()) return returned.RemoveFromMemory();
  returned.Destory();

  std::deque<Ref<PoolData>>& waiting = _dataDic[className.empty() ? NameOf(typeid(returned)) : std::string(className)];
  // A full queue releases the returned object, which is erased first in case it is already
  // waiting, since a released object must not be handed out.
  if (waiting.size() >= kCapacity) {
    std::erase(waiting, data);
    returned.RemoveFromMemory();
  } else if (std::ranges::find(waiting, data) == waiting.end()) {
    waiting.push_back(data);
  }
}

}  // namespace motte
