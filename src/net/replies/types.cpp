#include "host/core/Describe.h"
#include "net/replies/ProtocolEvent.h"

namespace motte {

void DescribeNetReplies(Types& types) {
  constexpr unsigned kReadable = kScript | kReadOnly;

  types.Class<ProtocolEvent>("GameFrameWork.Palmoq.ProtocolEvent")
      .Constant("PROTOCOL_STATE_ERROR", ProtocolEvent::PROTOCOL_STATE_ERROR)
      .Field("type", &ProtocolEvent::type, kReadable)
      .Field("state", &ProtocolEvent::state, kReadable)
      .Field("errorDesc", &ProtocolEvent::errorDesc, kReadable)
      .Field("response", &ProtocolEvent::response, kReadable);

  types.Class<Response>("GameFrameWork.Palmoq.Response")
      .Unlisted()
      .Field("dest", &Response::dest, kReadable)
      .Field("cmd", &Response::cmd, kReadable)
      .Field("sn", &Response::sn, kReadable)
      .Field("stateCode", &Response::stateCode, kReadable)
      .Field("instruction", &Response::instruction, kReadable)
      .Field("isPool", &Response::isPool, kReadable);
}

}  // namespace motte
