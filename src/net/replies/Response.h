#pragma once

#include "net/commands/Instruction.h"

namespace motte {

/// One received frame.
class Response : public Object {
 public:
  void Dispose() {
    dest = cmd = sn = 0;
    instruction = nullptr;
    requestRecord = nullptr;
  }

  int dest = 0;
  int cmd = 0;
  int sn = 0;
  /// One of `ResponseType`'s states, or any other that the server sent.
  int8_t stateCode = 0;
  /// Only for the states that carry a body. Until it is dispatched, its server data is a `CJsonVO`.
  Ref<Instruction> instruction;
  /// The client record of the request that this answers, if it was known. Scripts may still be changing it, so only the
  /// main thread looks inside.
  Ref<SocketClientVO> requestRecord;
  bool isPool = true;
};

}  // namespace motte
