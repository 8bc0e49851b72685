#pragma once

#include "host/core/Value.h"

namespace motte {

/// Tells the scripts what became of the connection.
class SocketEvent : public Object {
 public:
  static constexpr std::string_view CONNECT = "CONNECT";
  static constexpr std::string_view CONNECT_FAIL = "CONNECT_FAIL";
  static constexpr std::string_view RE_CONECT_FAIL = "RE_CONECT_FAIL";
  static constexpr std::string_view DISCONNECT = "DISCONNECT";
  static constexpr std::string_view SEND_ERROR = "SEND_ERROR";

  // Error ids. A positive one is the operating system's, and 0 is a tear-down by the application.
  /// `Connect` was called while connected.
  static constexpr int SOCKET_ERROR_CONNECT_CHECK = -1001;
  /// The received bytes were no reply.
  static constexpr int SOCKET_ERROR_RESPONSE_ERROR = -1002;
  /// Sending failed, but not in the socket.
  static constexpr int SOCKET_ERROR_SEND_ERROR = -1003;
  /// Receiving failed, but not in the socket.
  static constexpr int SOCKET_ERROR_RECEIVE_UNCATCH_ERROR = -1004;
  /// For the scripts' own use.
  static constexpr int SOCKET_ERROR_CHECK_SOCKET_RESPONSE = -1005;
  /// For the scripts' own use.
  static constexpr int SOCKET_ERROR_LONG_TIME_NO_RECEIVE = -1006;
  /// A request found the socket closed.
  static constexpr int SOCKET_ERROR_SYSTEM_DISCONNECT = -1007;
  /// A frame was not out after 100 send calls.
  static constexpr int SOCKET_SEND_LENGTH_NOT_FIT = -1008;
  /// The server has no address.
  static constexpr int SOCKET_CONNECT_GET_DNS_FAIL = -1009;
  /// The send thread is dead. Less its state when it is about to be.
  static constexpr int SOCKET_SEND_THREAD_ERROR = -10000;
  /// The same for the receive thread.
  static constexpr int SOCKET_RECEIVE_THREAD_ERROR = -20000;
  /// The application was paused for more than 180 s.
  static constexpr int SOCKET_BACK_TYPE_TIME_OUT = -10010;
  /// A frame was queued after the threads were stopped.
  static constexpr int SOCKET_SEND_CHECK_STOP = -10011;
  /// For the scripts' own use.
  static constexpr int SOCKET_THREAD_ERROR = -10012;
  /// The server closed the connection.
  static constexpr int SOCKET_RECEIVE_ZERO_LENGTH = -10013;

  // The error texts of the resource server's HTTP failures.
  static constexpr std::string_view HTTP_TIME_OUT_ERROR_VERSION_TIME = "-9";
  static constexpr std::string_view HTTP_NET_DNS_ERROR_VERSION_TIME = "-10";
  static constexpr std::string_view HTTP_NET_DNS_ERROR_VERSION_TXT = "-11";
  static constexpr std::string_view HTTP_NEW_DNS_ERROR_CSVERSION_TIME = "-12";

  explicit SocketEvent(std::string_view type, int errorCodeId = 0) : type(type), errorCodeId(errorCodeId) {}

  bool IsDisconnect() const {
    return type == DISCONNECT || type == CONNECT_FAIL || type == SEND_ERROR || type == RE_CONECT_FAIL;
  }

  const std::string type;
  int errorCodeId;
  /// Free for the scripts.
  Value param;
};

}  // namespace motte
