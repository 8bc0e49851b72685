#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The server's side of docs/wire-protocol.md.
namespace motte::standin {

struct GameRequest {
  /// Takes the first frame off the front of `stream`; nothing while it is incomplete. Throws std::runtime_error for
  /// bytes that are no request.
  static std::optional<GameRequest> TakeFrom(std::string& stream);

  int32_t sn = 0;
  int32_t moduleId = 0;
  int32_t cmd = 0;
  std::string body;
  bool hasValidChecksum = false;
  /// The whole frame as it arrived.
  std::string frame;
};

struct GameReply {
  static constexpr int8_t kBadChecksum = 4;
  static constexpr int8_t kUnknownCommand = 7;

  /// A reply with the request's numbers, stamped with the present time.
  static GameReply To(const GameRequest& request, std::string body = {}, int8_t state = 0);

  std::string Encode() const;

  int32_t sn = 0;
  int32_t moduleId = 0;
  int32_t cmd = 0;
  /// As it goes on the wire: with `isCompressed`, pass it through `Deflate`.
  std::string body;
  int8_t state = 0;
  bool isCompressed = false;
  /// Unless it is 0, the client ignores the body.
  uint8_t flag = 0;
  // In milliseconds since 1970.
  double requestTime = 0;
  double handledTime = 0;
};

/// The bytes as a zlib stream.
std::string Deflate(std::string_view bytes);

}  // namespace motte::standin
