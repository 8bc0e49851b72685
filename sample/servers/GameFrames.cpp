/*
 * Cuts requests out of a byte stream and turns replies into frames, with the high byte of each
 * number first. Both directions put the checksum over everything that follows it, from sn to the
 * end of the body. A broken length or magic throws, while a wrong checksum is only noted in the
 * request for the server to answer.
 */
#include "servers/GameFrames.h"

#include <zlib.h>

#include <bit>
#include <chrono>
#include <stdexcept>

namespace motte::standin {
namespace {

constexpr uint32_t kMagic = 0x91201314;
// Magic at 0, length at 4, checksum at 8, sn at 12, module at 16, command at 20 and body length at
// 25. Byte 24 is not read.
constexpr size_t kRequestHeaderSize = 29;
constexpr size_t kLongestRequest = size_t{64} << 20;

uint32_t WordAt(std::string_view bytes, size_t offset) {
  uint32_t word = 0;
  // Without the cast, a signed char from 0x80 up would spread its sign over the higher bytes.
  for (const char byte : bytes.substr(offset, 4)) word = word << 8 | static_cast<uint8_t>(byte);
  return word;
}

void Append(std::string& bytes, uint64_t value, int width) {
  while (width-- > 0) bytes += static_cast<char>(value >> 8 * width);
}

uint32_t Checksum(std::string_view bytes) {
  // Shifts in copies of the top bit, as for a signed number: 0x80000000 by 7 gives 0xFF000000.
  const auto shiftRight = [](uint32_t word, int bits) { return word >> 31 != 0 ? ~(~word >> bits) : word >> bits; };
  uint32_t hash = 2166136261;
  for (const char each : bytes) {
    const uint32_t byte = static_cast<uint8_t>(each);
    // Bytes from 0x80 up count as negative numbers: 0x80 enters as 0xFFFFFF80.
    hash ^= byte < 0x80 ? byte : byte | 0xFFFFFF00;
    hash *= 16777619;
  }
  hash *= 8193;
  hash ^= shiftRight(hash, 7);
  hash *= 9;
  hash ^= shiftRight(hash, 17);
  return hash * 33;
}

}  // namespace

std::optional<GameRequest> GameRequest::TakeFrom(std::string& stream) {
  if (stream.size() < kRequestHeaderSize) return std::nullopt;
  // The length leaves out the magic and itself: a body of 2 bytes makes a length of 23 and a frame
  // of 31. Adding in size_t keeps a huge length from wrapping around.
  const size_t size = size_t{8} + WordAt(stream, 4);
  // Checked before the rest has arrived, so a frame that is too long is refused by its header
  // alone.
  if (WordAt(stream, 0) != kMagic || size != kRequestHeaderSize + WordAt(stream, 25) || size > kLongestRequest) {
    throw std::runtime_error("The client sent something that is no request");
  }
  if (stream.size() < size) return std::nullopt;

  std::string frame = stream.substr(0, size);
  stream.erase(0, size);
  // The fields are filled in this order, so `frame` must be moved from last.
  return GameRequest{.sn = static_cast<int32_t>(WordAt(frame, 12)),
                     .moduleId = static_cast<int32_t>(WordAt(frame, 16)),
                     .cmd = static_cast<int32_t>(WordAt(frame, 20)),
                     .body = frame.substr(kRequestHeaderSize),
                     .hasValidChecksum = WordAt(frame, 8) == Checksum(std::string_view(frame).substr(12)),
                     .frame = std::move(frame)};
}

GameReply GameReply::To(const GameRequest& request, std::string body, int8_t state) {
  const auto now =
      static_cast<double>(std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
  return {.sn = request.sn,
          .moduleId = request.moduleId,
          .cmd = request.cmd,
          .body = std::move(body),
          .state = state,
          .requestTime = now,
          .handledTime = now};
}

std::string GameReply::Encode() const {
  std::string checked;
  for (const int32_t number : {sn, moduleId, cmd}) Append(checked, number, 4);
  Append(checked, flag, 1);
  Append(checked, static_cast<uint8_t>(state), 1);
  for (const double time : {requestTime, handledTime}) Append(checked, std::bit_cast<uint64_t>(time), 8);
  Append(checked, isCompressed ? 1 : 0, 1);
  Append(checked, body.size(), 4);
  checked += body;

  std::string frame;
  Append(frame, kMagic, 4);
  // The 4 counts the checksum. With an empty body, `checked` has 35 bytes, the length says 39 and
  // the frame has 47.
  Append(frame, 4 + checked.size(), 4);
  Append(frame, Checksum(checked), 4);
  return frame + checked;
}

std::string Deflate(std::string_view bytes) {
  // The bound is the most that zlib can need; `compress2` then sets `size` to what it used.
  uLongf size = compressBound(bytes.size());
  std::string stream(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                bytes.size(), Z_BEST_SPEED) != Z_OK) {
    throw std::runtime_error("No memory to compress a reply");
  }
  stream.resize(size);
  return stream;
}

}  // namespace motte::standin
