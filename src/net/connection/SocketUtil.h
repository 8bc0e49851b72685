#pragma once

#include "net/connection/SocketWorkers.h"

namespace motte {

/// A pair of socket threads that can be started again and has a pause flag of its own. A failure drops whatever link
/// `SocketConnection` has. The connection itself uses `SocketThread` instead.
class SocketUtil final : public SocketWorkers {
 public:
  static SocketUtil& instance() { return Singleton<SocketUtil>(); }

  /// Stops the earlier threads first.
  void Start();
  /// Empties the send queue and waits for both threads. The socket stays open.
  void Stop();
  /// Only lets go of the socket.
  void Destroy() { DropSocket(); }
  /// Like `SendToSocketAync`, but a missing frame drops the link.
  void SendToSocketSync(const SocketSendState* frame);

  bool isStart() const { return _isStart; }
  bool isSelfStop() const { return _isSelfStop; }

  std::atomic<bool> backType = false;

 private:
  void Disconnect(int errorId) override;
  bool isPaused() const override { return backType; }

  bool _isStart = false;
  bool _isSelfStop = false;
};

}  // namespace motte
