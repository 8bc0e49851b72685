#pragma once

#include "host/core/DateTime.h"
#include "host/core/SyncQueue.h"
#include "host/core/Thread.h"
#include "net/connection/SocketSendState.h"

namespace motte {

class TcpClient;

/// A thread that writes queued frames to a socket, and one that hands what it reads to `SocketConnection`. The derived
/// class says what a failure does, and must `Join` before it is destroyed.
class SocketWorkers {
 public:
  static constexpr std::chrono::milliseconds kSendTimeout{5000};
  /// The longest pause of the application that the link outlasts, in ticks.
  static constexpr int64_t checkOutTime = 180 * DateTime::kTicksPerSecond;

  /// A thread, and whether it was asked to end.
  struct Worker {
    std::atomic<bool> isStopRequested = false;
    Thread thread;
  };

  virtual ~SocketWorkers() = default;

  /// Takes a connected socket, and empties the send queue.
  void Init(Ref<TcpClient> socket);
  /// Queues the frame, or drops the link when either thread is no longer at work.
  void SendToSocketAync(SocketSendState frame);
  void ClearQueue() { _sendQueue.Clear(); }

  /// 16 for a thread that is not running, 1 for one that was asked to end, else 0.
  static int CheckThreadState(const Worker& worker);
  /// When the receive thread first saw the application paused, in ticks; 0 while it does not.
  int64_t backTime() const { return _backTime; }

 protected:
  virtual void Disconnect(int errorId) = 0;
  virtual bool isPaused() const = 0;

  void StartThreads();
  /// Wakes both threads to end, and empties the send queue. Any thread may call it, those two included.
  void RequestStop();
  void Join();
  void DropSocket();

 private:
  void Start(Worker& worker, const char* name, void (SocketWorkers::*loop)(const std::stop_token&));
  /// Empty when there is none, or it is closed.
  Ref<TcpClient> connectedSocket() const;

  // These three give the error id that ends the link, or nothing.
  std::optional<int> CheckThreads() const;
  std::optional<int> SendFrame(TcpClient& socket, std::string_view bytes, const std::stop_token& stop);
  static std::optional<int> Receive(TcpClient& socket, SocketStream& stream, const std::stop_token& stop);

  void SendLoop(const std::stop_token& stop);
  void SendQueued(TcpClient& socket, const std::stop_token& stop);
  void ReceiveLoop(const std::stop_token& stop);
  bool HasPausedTooLong();

  mutable std::mutex _socketLock;
  Ref<TcpClient> _socket;
  SyncQueue<SocketSendState> _sendQueue;
  std::atomic<bool> _isEnd = false;
  std::atomic<int64_t> _backTime = 0;
  Worker _sender;
  Worker _receiver;
};

}  // namespace motte
