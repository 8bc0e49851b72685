#pragma once

#include <deque>

#include "host/core/OrderedMap.h"
#include "host/core/Ref.h"
#include "lib/pools/PoolData.h"

namespace motte {

/// Keeps up to 101 plain objects a key for reuse. A class's key is its full described name. Main thread only.
class PoolManager {
 public:
  static PoolManager& instance() { return Singleton<PoolManager>(); }

  /// The `T` that has waited longest, or a new one, after its `Init`.
  template <class T>
  Ref<T> GetData() {
    Ref<T> data = TakeOldest(NameOf(typeid(T))).template As<T>();
    if (!data) data = New<T>();
    data->Init();
    return data;
  }

  /// Returns the object under `className`, or else under its own class.
  void Add(const Ref<PoolData>& data, std::string_view className = {});
  /// The pooled objects are dropped without any call.
  void ClearPool() { _dataDic = {}; }

 private:
  Ref<PoolData> TakeOldest(const std::string& key);

  TextMap<std::deque<Ref<PoolData>>> _dataDic;
};

}  // namespace motte
