#pragma once

#include "net/wire/Request.h"

namespace motte {

/// One frame in the send queue.
struct SocketSendState {
  int sendSn = 0;
  /// Without its `value`, which must not reach the send thread.
  Request request;
  /// When it was queued, in milliseconds since 1970.
  int64_t createTime = 0;
  Ref<SocketStream> bytes;
};

}  // namespace motte
