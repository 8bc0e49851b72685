#pragma once

#include "net/wire/SocketStream.h"

namespace motte {

/// An outgoing command before it is framed.
struct Request {
  /// The whole frame, with `value` as its JSON body. Throws `Error` for a value that cannot be written as JSON.
  Ref<SocketStream> ToFrame() const;

  /// -1 until it is numbered.
  int sn = -1;
  /// The estimated server time when it was made, in milliseconds.
  double sendSysTime = 0;
  /// The module.
  int dest = 0;
  int cmd = 0;
  Value value;
};

}  // namespace motte
