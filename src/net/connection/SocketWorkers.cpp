/*
 * Moves bytes between a socket and the rest of the program on two threads. `SendToSocketAync`
 * queues frames for the send loop, while the receive loop fills one buffer and has
 * `SocketConnection` parse it before reading again. Both loops fetch the socket anew in each pass,
 * under `_socketLock`, so a dropped socket is noticed at the next one. Failures travel as error
 * ids up to the loops, which hand them to the derived class's `Disconnect`.
 */
#include "net/connection/SocketWorkers.h"

#include "host/scene/Clock.h"
#include "net/connection/SocketConnection.h"
#include "net/sockets/SocketError.h"
#include "net/sockets/TcpClient.h"

namespace motte {
namespace {

using namespace std::chrono_literals;

constexpr auto kPauseAfterFrame = 10ms;
constexpr auto kPauseAfterSendPass = 30ms;
constexpr auto kPauseAfterReceive = 20ms;
constexpr auto kPauseWithoutSocket = 500ms;
constexpr int kMaxSendCalls = 100;

constexpr int kThreadStopRequested = 1;
constexpr int kThreadStopped = 16;

}  // namespace

void SocketWorkers::Init(Ref<TcpClient> socket) {
  // Frames meant for an earlier socket must not go out on the new one.
  ClearQueue();
  socket->SetSendTimeout(kSendTimeout);
  const std::lock_guard lock(_socketLock);
  _socket = std::move(socket);
}

void SocketWorkers::DropSocket() {
  const std::lock_guard lock(_socketLock);
  _socket = nullptr;
}

Ref<TcpClient> SocketWorkers::connectedSocket() const {
  const std::lock_guard lock(_socketLock);
  // The caller gets a reference of its own, so the client outlives a `DropSocket` during a send or
  // receive.
  return _socket && _socket->isConnected() ? _socket : nullptr;
}

void SocketWorkers::StartThreads() {
  // Left set by an earlier `RequestStop`, this would make `CheckThreads` refuse every frame after
  // a restart.
  _isEnd = false;
  Start(_sender, "socket send", &SocketWorkers::SendLoop);
  Start(_receiver, "socket receive", &SocketWorkers::ReceiveLoop);
}

void SocketWorkers::Start(Worker& worker, const char* name, void (SocketWorkers::*loop)(const std::stop_token&)) {
  worker.isStopRequested = false;
  worker.thread.Start(name, [this, &worker, loop](const std::stop_token& stop) {
    // Sets the flag as soon as a stop is requested, even while the loop is inside a socket call.
    const std::stop_callback note(stop, [&worker] { worker.isStopRequested = true; });
    (this->*loop)(stop);
  });
}

void SocketWorkers::RequestStop() {
  // Raised before the queue is emptied, so that a frame checked from here on is refused.
  _isEnd = true;
  ClearQueue();
  _sender.thread.RequestStop();
  _receiver.thread.RequestStop();
}

// Must run while the derived object is still whole, because the loops call its `Disconnect` and
// `isPaused`.
void SocketWorkers::Join() {
  _sender.thread.Stop();
  _receiver.thread.Stop();
}

int SocketWorkers::CheckThreadState(const Worker& worker) {
  if (!worker.thread.isRunning()) return kThreadStopped;
  return worker.isStopRequested ? kThreadStopRequested : 0;
}

std::optional<int> SocketWorkers::CheckThreads() const {
  if (_isEnd) return SocketEvent::SOCKET_SEND_CHECK_STOP;
  for (const auto& [worker, errorId] : {std::pair(&_sender, SocketEvent::SOCKET_SEND_THREAD_ERROR),
                                        std::pair(&_receiver, SocketEvent::SOCKET_RECEIVE_THREAD_ERROR)}) {
    // A send thread that was asked to end gives -10000 - 1 = -10001, one that is not running plain
    // -10000. The receive thread gives -20001 and -20000.
    if (const int state = CheckThreadState(*worker)) return state == kThreadStopped ? errorId : errorId - state;
  }
  return std::nullopt;
}

void SocketWorkers::SendToSocketAync(SocketSendState frame) {
  if (const auto errorId = CheckThreads()) {
    ClearQueue();
    Disconnect(*errorId);
  } else {
    _sendQueue.Push(std::move(frame));
  }
}

void SocketWorkers::SendLoop(const std::stop_token& stop) {
  do {
    if (const Ref<TcpClient> socket = connectedSocket()) {
      SendQueued(*socket, stop);
    } else {
      // Frames queued without a usable socket are dropped, not saved for the next one.
      ClearQueue();
      Thread::Sleep(stop, kPauseWithoutSocket);
    }
  } while (Thread::Sleep(stop, kPauseAfterSendPass));
}

void SocketWorkers::SendQueued(TcpClient& socket, const std::stop_token& stop) {
  while (const auto frame = _sendQueue.TryPop()) {
    const auto errorId = SendFrame(socket, frame->bytes->content(), stop);
    // Once a stop is requested, an error is taken as part of the ending and not reported.
    if (errorId && !stop.stop_requested()) Disconnect(*errorId);
    if (!Thread::Sleep(stop, kPauseAfterFrame)) return;
  }
}

std::optional<int> SocketWorkers::SendFrame(TcpClient& socket, std::string_view bytes, const std::stop_token& stop) {
  try {
    for (int sendCount = 0; !bytes.empty() && sendCount < kMaxSendCalls; ++sendCount) {
      // One call may take only part of the frame: 1000 bytes taken 400 at a time need three calls.
      bytes.remove_prefix(socket.Send(bytes, stop));
    }
    return bytes.empty() ? std::nullopt : std::optional(SocketEvent::SOCKET_SEND_LENGTH_NOT_FIT);
  } catch (const std::exception& failure) {
    // The frame may be half out, so the frames queued behind it are dropped.
    ClearQueue();
    return SocketError::CodeOf(failure, SocketEvent::SOCKET_ERROR_SEND_ERROR);
  }
}

void SocketWorkers::ReceiveLoop(const std::stop_token& stop) {
  SocketStream stream;
  stream.InitStream(SocketConnection::STREAM_BUF_LEN);
  while (!stop.stop_requested()) {
    // Returning ends the receive thread, after which `CheckThreads` refuses further frames.
    if (HasPausedTooLong()) return Disconnect(SocketEvent::SOCKET_BACK_TYPE_TIME_OUT);
    const Ref<TcpClient> socket = connectedSocket();
    const auto errorId = socket ? Receive(*socket, stream, stop) : std::nullopt;
    if (errorId && !stop.stop_requested()) Disconnect(*errorId);
    Thread::Sleep(stop, socket ? kPauseAfterReceive : kPauseWithoutSocket);
  }
}

std::optional<int> SocketWorkers::Receive(TcpClient& socket, SocketStream& stream, const std::stop_token& stop) {
  try {
    const size_t hasCount = socket.Receive(stream.writableContent(), stop);
    if (hasCount == 0) return SocketEvent::SOCKET_RECEIVE_ZERO_LENGTH;
    // Tells the parser how much of the buffer this receive filled.
    stream.position = static_cast<int>(hasCount);
    if (SocketConnection::instance().OnResponse(stream, stop)) return SocketEvent::SOCKET_ERROR_RESPONSE_ERROR;
    return std::nullopt;
  } catch (const std::exception& failure) {
    return SocketError::CodeOf(failure, SocketEvent::SOCKET_ERROR_RECEIVE_UNCATCH_ERROR);
  }
}

bool SocketWorkers::HasPausedTooLong() {
  if (!isPaused()) {
    _backTime = 0;
    return false;
  }
  const int64_t now = Clock::UtcNow().ticks;
  // The first look during a pause only starts the count. Exactly 180 s still passes; anything
  // longer gives true and starts the count again.
  if (_backTime == 0) _backTime = now;
  if (now - _backTime <= checkOutTime) return false;
  _backTime = now;
  return true;
}

}  // namespace motte
