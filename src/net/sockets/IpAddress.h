#pragma once

#include <sys/socket.h>

#include <string>
#include <vector>

namespace motte {

/// An IPv4 or IPv6 address, with a port once `WithPort` gave it one.
class IpAddress {
 public:
  /// The addresses of a name or a literal, the preferred one first. It blocks, and throws `Error` when there is none.
  static std::vector<IpAddress> Resolve(const std::string& name);
  /// Throws `Error` for a text that is no literal address.
  static IpAddress Parse(const std::string& literal);

  /// Throws `Error` for a port outside 0 to 65535.
  IpAddress WithPort(int port) const;

  int family() const { return _storage.ss_family; }
  bool isIpv6() const { return family() == AF_INET6; }
  /// Without the port.
  std::string ToString() const;

  const sockaddr* native() const { return reinterpret_cast<const sockaddr*>(&_storage); }
  socklen_t nativeSize() const { return _size; }

 private:
  static std::vector<IpAddress> LookUp(const std::string& name, int flags);

  sockaddr_storage _storage{};
  socklen_t _size = 0;
};

}  // namespace motte
