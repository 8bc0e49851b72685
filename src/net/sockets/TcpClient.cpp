/*
 * Gives a non-blocking TCP socket calls that wait but can be interrupted. Sending and receiving
 * try the system call first and wait on the descriptor only when it would block. A connection goes
 * through `BeginConnect` and then `EndConnect`, before any data is exchanged.
 */
#include "net/sockets/TcpClient.h"

#include <netinet/in.h>
#include <netinet/tcp.h>

#include <cerrno>

#include "net/sockets/IpAddress.h"
#include "net/sockets/SocketError.h"

namespace motte {

using Ready = Descriptor::Ready;

TcpClient::TcpClient(int family) : _descriptor(socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}

// Small writes then go out at once instead of being held back to be merged.
void TcpClient::SetNoDelay() { SetOption(IPPROTO_TCP, TCP_NODELAY, 1); }

void TcpClient::SetBufferSize(int size) {
  SetOption(SOL_SOCKET, SO_SNDBUF, size);
  SetOption(SOL_SOCKET, SO_RCVBUF, size);
}

void TcpClient::SetOption(int level, int name, int value) {
  if (setsockopt(_descriptor.number(), level, name, &value, sizeof value) < 0) throw SocketError(errno);
}

void TcpClient::BeginConnect(const IpAddress& address) {
  // EINPROGRESS is the usual result on a non-blocking socket: the attempt goes on, and
  // `EndConnect` collects its outcome.
  if (connect(_descriptor.number(), address.native(), address.nativeSize()) < 0 && errno != EINPROGRESS) {
    throw SocketError(errno);
  }
}

void TcpClient::EndConnect(const std::stop_token& stop) {
  // The socket becomes writable when the attempt ends, whether it succeeded or not. SO_ERROR then
  // tells which.
  if (!_descriptor.WaitUntil(Ready::ToWrite, stop)) throw SocketError(ECANCELED);
  int error = 0;
  socklen_t size = sizeof error;
  if (getsockopt(_descriptor.number(), SOL_SOCKET, SO_ERROR, &error, &size) < 0) error = errno;
  // These two come only from a connection that was made and has been reset since. The first receive will tell.
  if (error != 0 && error != ECONNRESET && error != EPIPE) throw SocketError(error);
  _isConnected = true;
}

size_t TcpClient::Send(std::string_view bytes, const std::stop_token& stop) {
  // One deadline covers the whole call, however many pieces it takes. A changed time-out applies
  // from the next call on.
  const auto deadline = std::chrono::steady_clock::now() + _sendTimeout.load();
  size_t sent = 0;
  while (sent < bytes.size()) {
    // With MSG_NOSIGNAL a closed connection is reported as EPIPE instead of raising a signal that
    // would end the process.
    const ssize_t count = send(_descriptor.number(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count >= 0) {
      sent += count;
    } else if (errno != EAGAIN) {
      throw SocketError(errno);
    } else if (!_descriptor.WaitUntil(Ready::ToWrite, stop, deadline)) {
      // A stop throws even after part was sent, and that count is lost. A time-out after 300 of
      // 1000 bytes returns 300, so the caller must compare the count with the size.
      if (stop.stop_requested()) throw SocketError(ECANCELED);
      if (sent == 0) throw SocketError(ETIMEDOUT);
      break;
    }
  }
  return sent;
}

size_t TcpClient::Receive(std::span<char> buffer, const std::stop_token& stop) {
  while (true) {
    const ssize_t count = recv(_descriptor.number(), buffer.data(), buffer.size(), 0);
    if (count >= 0) return count;
    if (errno != EAGAIN) throw SocketError(errno);
    if (!_descriptor.WaitUntil(Ready::ToRead, stop)) throw SocketError(ECANCELED);
  }
}

void TcpClient::Close() {
  // Cleared before the shutdown, so that a thread woken by it already finds the connection marked
  // as closed.
  _isConnected = false;
  shutdown(_descriptor.number(), SHUT_RDWR);
}

}  // namespace motte
