#pragma once

#include "host/core/Value.h"

namespace motte {

/// What the client remembers of a request until its answer comes. Main thread only.
class SocketClientVO : public Object {
 public:
  explicit SocketClientVO(Value clientData = {}, bool isShowLoading = false, int duration = 0)
      : clientData(std::move(clientData)), isShowLoading(isShowLoading), duration(duration) {}

  /// Whatever the script attached; it comes back with the answer.
  Value clientData;
  bool isShowLoading;
  /// For `SocketRequestManager`. 0: no pacing. Below 0: the answer is awaited. Above 0: the milliseconds before the
  /// same command may be sent again.
  int duration;
  /// The estimated server time of sending, in milliseconds.
  double clientSendTime = 0;
};

}  // namespace motte
