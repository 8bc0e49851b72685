#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "servers/GameFrames.h"

namespace motte::standin {

/// One client of the `GameServer`. Any thread may send to it or end it; once it has ended, sending does nothing.
class GameSession {
 public:
  /// Takes over a connected socket.
  explicit GameSession(int socket) : _socket(socket) {}
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;
  ~GameSession();

  void Send(const GameReply& reply) { SendBytes(reply.Encode()); }
  void SendBytes(std::string_view bytes);

  /// Ends the connection in good order.
  void Close();
  /// Ends it with a reset.
  void Reset();
  /// Keeps the connection open, but takes no more bytes from it. For handlers only.
  void StopReading() { _isDeaf = true; }

 private:
  friend class GameServer;

  /// Hands on the requests until either side ends the connection.
  void ReadRequests(const std::function<void(const GameRequest&)>& handle);
  void ShutDown(int how);
  void ReleaseSocket();

  /// Keeps the frames of different threads apart.
  std::mutex _sendLock;
  /// Guards the closing of the socket. Taken after `_sendLock`.
  std::mutex _socketLock;
  int _socket;
  std::atomic<bool> _isEnding = false;
  bool _isDeaf = false;
};

}  // namespace motte::standin
