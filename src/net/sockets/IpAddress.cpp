/*
 * Wraps the system resolver and keeps each result as a raw socket address with its length, ready
 * for the socket calls. Names and literals share one lookup, which either throws or returns at
 * least one address. Addresses come without a port, and adding one yields a changed copy.
 */
#include "net/sockets/IpAddress.h"

#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

#include "host/core/Error.h"

namespace motte {

std::vector<IpAddress> IpAddress::Resolve(const std::string& name) { return LookUp(name, 0); }

// The flag forbids name resolution, so a host name fails here instead of blocking.
IpAddress IpAddress::Parse(const std::string& literal) { return LookUp(literal, AI_NUMERICHOST).front(); }

IpAddress IpAddress::WithPort(int port) const {
  // Checked before the cast, which would turn 65536 into port 0.
  if (!std::in_range<uint16_t>(port)) throw Error(fmt::format("{} is not a port", port));
  // Both families keep the port at the same offset, so one write in network byte order serves
  // either.
  static_assert(offsetof(sockaddr_in, sin_port) == offsetof(sockaddr_in6, sin6_port));
  const in_port_t onWire = htons(static_cast<uint16_t>(port));
  IpAddress result = *this;
  std::memcpy(reinterpret_cast<char*>(&result._storage) + offsetof(sockaddr_in, sin_port), &onWire, sizeof onWire);
  return result;
}

std::string IpAddress::ToString() const {
  std::array<char, NI_MAXHOST> text{};
  getnameinfo(native(), _size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
  return text.data();
}

std::vector<IpAddress> IpAddress::LookUp(const std::string& name, int flags) {
  // Naming one socket type keeps the resolver from listing the same address once for each type.
  const addrinfo hints{.ai_flags = flags, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  // `c_str()` would end at an embedded zero byte and look up only the part before it.
  const bool isName = !name.empty() && name.find('\0') == std::string::npos;
  if (const int status = isName ? getaddrinfo(name.c_str(), nullptr, &hints, &first) : EAI_NONAME; status != 0) {
    throw Error(fmt::format("No address for \"{}\": {}", name, gai_strerror(status)));
  }
  // Frees the resolver's list on every way out, including an exception while the addresses are
  // copied.
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> cleanUp(first, freeaddrinfo);

  std::vector<IpAddress> addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    IpAddress& address = addresses.emplace_back();
    address._size = entry->ai_addrlen;
    std::memcpy(&address._storage, entry->ai_addr, entry->ai_addrlen);
  }
  return addresses;
}

}  // namespace motte
