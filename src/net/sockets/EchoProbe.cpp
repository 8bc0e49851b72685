/*
 * Sends one ICMP echo on a background thread and stores the round-trip time in an atomic that
 * other threads read. The thread opens a socket, sends a request with a random token, and reads
 * packets until one returns that token or a stop is requested. Any `Error` on the way ends the
 * thread's work with the time still at -1.
 */
#include "net/sockets/EchoProbe.h"

#include <netinet/in.h>
#include <netinet/ip_icmp.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <span>

#include "net/sockets/Descriptor.h"
#include "net/sockets/IpAddress.h"
#include "net/sockets/SocketError.h"

namespace motte {
namespace {

/// The answer carries the token back. The identifier would not do: a datagram socket overwrites it.
struct EchoMessage {
  uint8_t type = ICMP_ECHO;
  uint8_t code = 0;
  uint16_t checksum = 0;
  uint16_t identifier = 0;
  uint16_t sequence = 0;
  uint64_t token = 0;
};

EchoMessage NewRequest() {
  std::random_device random;
  EchoMessage request{.identifier = static_cast<uint16_t>(random()), .token = uint64_t{random()} << 32 | random()};

  // The fields fill 16 bytes without padding, so the struct's memory is the message as sent. The
  // checksum field must still be 0 while the words are summed.
  std::array<uint16_t, sizeof request / 2> words{};
  std::memcpy(words.data(), &request, sizeof request);
  // Carries are folded back until the sum fits 16 bits, which can take two rounds: 0x2FFFF gives
  // 0x10001, then 0x0002, and the checksum is 0xFFFD.
  uint32_t sum = 0;
  for (const uint16_t word : words) sum += word;
  while (sum > 0xFFFF) sum = (sum & 0xFFFF) + (sum >> 16);
  request.checksum = static_cast<uint16_t>(~sum);
  return request;
}

/// A raw socket puts the IP header in front, so the message is the packet's end.
bool Answers(std::span<const char> packet, const EchoMessage& request) {
  EchoMessage answer;
  if (packet.size() < sizeof answer) return false;
  std::memcpy(&answer, packet.last(sizeof answer).data(), sizeof answer);
  return answer.type == ICMP_ECHOREPLY && answer.token == request.token;
}

Descriptor OpenSocket() {
  constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
  const int datagram = socket(AF_INET, SOCK_DGRAM | kFlags, IPPROTO_ICMP);
  // When both kinds are refused, the `Descriptor` constructor throws with the error of the raw
  // attempt.
  return Descriptor(datagram >= 0 ? datagram : socket(AF_INET, SOCK_RAW | kFlags, IPPROTO_ICMP));
}

/// In milliseconds; nothing after a stop.
std::optional<int> MeasureEcho(const IpAddress& address, const std::stop_token& stop) {
  const Descriptor icmp = OpenSocket();
  const EchoMessage request = NewRequest();
  const auto start = std::chrono::steady_clock::now();
  if (sendto(icmp.number(), &request, sizeof request, MSG_NOSIGNAL, address.native(), address.nativeSize()) < 0) {
    throw SocketError(errno);
  }

  // Room for the longest IPv4 header and the message, 60 + 16 = 76 bytes.
  std::array<char, 128> packet{};
  // The socket may also deliver packets that are not the answer, so those are skipped and the wait
  // goes on. There is no deadline: only the answer, an error or a stop ends the loop.
  while (icmp.WaitUntil(Descriptor::Ready::ToRead, stop)) {
    const ssize_t size = recv(icmp.number(), packet.data(), packet.size(), 0);
    if (size < 0 && errno != EAGAIN) throw SocketError(errno);
    if (size > 0 && Answers(std::span(packet).first(size), request)) {
      // Whole milliseconds, rounded down. An answer after 0.9 ms gives 0, which still counts as
      // done because only negative times mean unanswered.
      return static_cast<int>((std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
    }
  }
  return std::nullopt;
}

}  // namespace

EchoProbe::EchoProbe(std::string address) {
  _thread.Start("ping", [this, address = std::move(address)](const std::stop_token& stop) {
    try {
      _time = MeasureEcho(IpAddress::Parse(address), stop).value_or(-1);
    } catch (const Error&) {
      // The probe stays unanswered, and so counts as lost.
    }
  });
}

bool EchoProbe::IsAllowed() {
  try {
    // The temporary descriptor is closed at the end of this statement. Nothing is sent.
    OpenSocket();
    return true;
  } catch (const SocketError&) {
    return false;
  }
}

}  // namespace motte
