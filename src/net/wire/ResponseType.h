#pragma once

#include <cstdint>

namespace motte {

/// The constants of a frame's head, and the states that a reply can have.
struct ResponseType {
  static constexpr int32_t PACKET_HEAD_ID = static_cast<int32_t>(0x91201314);
  /// The magic and the length field.
  static constexpr int32_t PACKET_HEAD_ID_LENGTH = 8;

  static constexpr int32_t RESPONSE_CODE_ERROR = -1;
  static constexpr int32_t RESPONSE_CODE_SUCCESS = 0;
  static constexpr int32_t RESPONSE_CODE_RESOLVE_ERROR = 2;
  static constexpr int32_t RESPONSE_CODE_NO_RIGHT = 3;
  static constexpr int32_t RESPONSE_CODE_AUTH_CODE_ERROR = 4;
  static constexpr int32_t RESPONSE_CODE_SERVER_CLOSED = 5;
  static constexpr int32_t RESPONSE_CODE_TIME_OUT = 6;
  static constexpr int32_t UNKNOWN_CMD = 7;
  static constexpr int32_t UNKNOWN_SERVER = 8;
  static constexpr int32_t NETWORK_ERROR = 9;
};

}  // namespace motte
