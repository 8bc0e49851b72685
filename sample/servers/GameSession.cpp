/*
 * Reads requests on the client's own thread, while other threads may send or end the connection.
 * `_isEnding` tells all of them to stop, and the two locks keep the socket's number valid while it
 * is used.
 */
#include "servers/GameSession.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace motte::standin {

GameSession::~GameSession() { ReleaseSocket(); }

void GameSession::SendBytes(std::string_view bytes) {
  const std::lock_guard lock(_sendLock);
  while (!bytes.empty() && !_isEnding) {
    // May take only part of the bytes, hence the loop. The flag turns a vanished client into an
    // error instead of a SIGPIPE.
    const ssize_t count = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count < 0 && errno != EINTR) return;
    if (count > 0) bytes.remove_prefix(count);
  }
}

void GameSession::Close() { ShutDown(SHUT_RDWR); }

void GameSession::Reset() {
  {
    const std::lock_guard lock(_socketLock);
    const linger dropAtOnce{.l_onoff = 1, .l_linger = 0};
    if (_socket >= 0) setsockopt(_socket, SOL_SOCKET, SO_LINGER, &dropAtOnce, sizeof dropAtOnce);
  }
  // This only wakes the reader. The reset goes out when the socket is closed.
  ShutDown(SHUT_RD);
}

// Does without `_sendLock`, so that it can also end a send that is blocked.
void GameSession::ShutDown(int how) {
  const std::lock_guard lock(_socketLock);
  _isEnding = true;
  _isEnding.notify_all();
  if (_socket >= 0) shutdown(_socket, how);
}

void GameSession::ReleaseSocket() {
  _isEnding = true;
  const std::lock_guard sending(_sendLock);
  const std::lock_guard lock(_socketLock);
  if (_socket >= 0) close(_socket);
  _socket = -1;
}

void GameSession::ReadRequests(const std::function<void(const GameRequest&)>& handle) {
  std::string stream;
  std::array<char, 65536> piece;
  while (!_isEnding && !_isDeaf) {
    if (const auto request = GameRequest::TakeFrom(stream)) {
      handle(*request);
    } else if (const ssize_t count = recv(_socket, piece.data(), piece.size(), 0); count > 0) {
      stream.append(piece.data(), count);
    } else if (count == 0 || errno != EINTR) {
      return;
    }
  }
  // Returns at once when the session is ending. After `StopReading` it waits here, which keeps the
  // socket open until `ShutDown` notifies.
  _isEnding.wait(false);
}

}  // namespace motte::standin
