/*
 * Registers the protocol event and the response it carries with the type registry, which ties each
 * text name to a C++ member.
 */
#include "host/core/Describe.h"
#include "net/replies/ProtocolEvent.h"

namespace motte {

void DescribeNetReplies(Types& types) {
  // The strings are independent of the C++ identifiers, so renaming a member leaves its registered
  // name as it was. The fields of both classes are registered read-only.
  types.Class<ProtocolEvent>("GameFrameWork.Palmoq.ProtocolEvent")
      .Constant("PROTOCOL_STATE_ERROR", ProtocolEvent::PROTOCOL_STATE_ERROR)
      .Field("type", &ProtocolEvent::type, kScript | kReadOnly)
      .Field("state", &ProtocolEvent::state, kScript | kReadOnly)
      .Field("errorDesc", &ProtocolEvent::errorDesc, kScript | kReadOnly)
      .Field("response", &ProtocolEvent::response, kScript | kReadOnly);

  types.Class<Response>("GameFrameWork.Palmoq.Response")
      .Unlisted()
      .Field("dest", &Response::dest, kScript | kReadOnly)
      .Field("cmd", &Response::cmd, kScript | kReadOnly)
      .Field("sn", &Response::sn, kScript | kReadOnly)
      .Field("stateCode", &Response::stateCode, kScript | kReadOnly)
      .Field("instruction", &Response::instruction, kScript | kReadOnly)
      .Field("isPool", &Response::isPool, kScript | kReadOnly);
}

}  // namespace motte
