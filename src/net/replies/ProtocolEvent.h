#pragma once

#include "net/replies/Response.h"

namespace motte {

/// Tells the scripts of a reply whose state is a failure.
class ProtocolEvent : public Object {
 public:
  static constexpr std::string_view PROTOCOL_STATE_ERROR = "PROTOCOL_STATE_ERROR";

  /// Empty when the reply's state is none of the known failures.
  static Ref<ProtocolEvent> For(const Ref<Response>& response);

  std::string type{PROTOCOL_STATE_ERROR};
  int state = 0;
  std::string errorDesc;
  /// It is cleared once the handler has returned.
  Ref<Response> response;
};

}  // namespace motte
