#pragma once

#include "host/core/Ref.h"
#include "host/core/SyncQueue.h"

namespace motte {

/// Spare records, taken by the receive thread and given back by the main thread.
template <class T, size_t kCapacity>
class RecordPool {
 public:
  size_t size() const { return _spares.size(); }

 protected:
  /// Empty when there is no spare. One that somebody still holds, such as a script, is left to them.
  Ref<T> Take() {
    while (std::optional<Ref<T>> spare = _spares.TryPop()) {
      if ((*spare)->ownerCount() == 1) return *std::move(spare);
    }
    return {};
  }
  bool HasRoomFor(const T& record) const { return record.isPool && size() < kCapacity; }
  void Keep(Ref<T> record) { _spares.Push(std::move(record)); }

 private:
  SyncQueue<Ref<T>> _spares;
};

}  // namespace motte
