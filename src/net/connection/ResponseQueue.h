#pragma once

#include "host/core/Ref.h"
#include "host/core/SyncQueue.h"

namespace motte {

/// What waits for the main thread: `Response` records, `SocketEvent`s and `ProtocolEvent`s.
class ResponseQueue : public Object, public SyncQueue<Ref<Object>> {
 public:
  int Count() const { return static_cast<int>(size()); }
};

}  // namespace motte
