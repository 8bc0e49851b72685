#pragma once

#include "net/connection/SocketConnection.h"
#include "net/connection/SocketThreadState.h"
#include "net/connection/SocketWorkers.h"

namespace motte {

/// The two threads of one link to the game server. Each link gets a new one, and freeing it joins them.
class SocketThread final : public SocketWorkers {
 public:
  ~SocketThread() override { Join(); }

  void Start() {
    _state = SocketThreadState::RUNNING;
    StartThreads();
  }
  /// Stops it for good, without waiting. Any thread may call it.
  void Destroy() {
    _state = SocketThreadState::DESTROY;
    RequestStop();
    DropSocket();
  }
  /// Drops the link, unless that has been done already.
  void Disconnect(int errorId) override { SocketConnection::instance().OnLinkFailure(*this, errorId); }

  SocketThreadState state() const { return _state; }

 private:
  bool isPaused() const override { return SocketConnection::instance().backType(); }

  std::atomic<SocketThreadState> _state = SocketThreadState::INIT;
};

}  // namespace motte
