#pragma once

#include <span>
#include <string_view>

#include "host/core/Object.h"
#include "net/sockets/Descriptor.h"

namespace motte {

class IpAddress;

/// One TCP connection, good for one connect. One thread may send while another receives and a third closes. A call that
/// fails throws `SocketError`, and one that a stop request cuts short does so with ECANCELED.
class TcpClient : public Object {
 public:
  /// `family` is AF_INET or AF_INET6.
  explicit TcpClient(int family);

  void SetNoDelay();
  /// For both directions, in bytes.
  void SetBufferSize(int size);
  void SetSendTimeout(std::chrono::milliseconds timeout) { _sendTimeout = timeout; }

  /// Does not wait.
  void BeginConnect(const IpAddress& address);
  /// Waits for the outcome, as long as the operating system keeps trying.
  void EndConnect(const std::stop_token& stop);

  /// Sends until all is sent or the send time-out is over, and gives the count. A time-out before the first byte is the
  /// error ETIMEDOUT.
  virtual size_t Send(std::string_view bytes, const std::stop_token& stop);
  /// Waits for some bytes. 0 when the peer has closed.
  virtual size_t Receive(std::span<char> buffer, const std::stop_token& stop);

  /// From `EndConnect` to `Close`.
  virtual bool isConnected() const { return _isConnected; }
  /// Ends the connection. The descriptor lasts as long as this object, so that no thread can meet a reused one.
  void Close();

 private:
  void SetOption(int level, int name, int value);

  Descriptor _descriptor;
  std::atomic<bool> _isConnected = false;
  std::atomic<std::chrono::milliseconds> _sendTimeout{std::chrono::seconds(5)};
};

}  // namespace motte
