#pragma once

#include <future>
#include <memory>
#include <unordered_map>

#include "host/core/Callback.h"
#include "host/core/Thread.h"
#include "lib/control/Hook.h"
#include "net/connection/ResponseQueue.h"
#include "net/connection/SocketEvent.h"
#include "net/replies/ReplyParser.h"

namespace motte {

class Instruction;
class IpAddress;
class ProtocolEvent;
class SocketClientVO;
class SocketStream;
class SocketThread;
class TcpClient;

/// The one TCP connection to the game server. Its threads queue replies and events, and `DispatchResponse` hands them
/// on. It never reconnects by itself. Main thread only, unless a member says otherwise.
class SocketConnection : public Object {
 public:
  using SocketEventHandler = Callback<void(SocketEvent&)>;
  using ProtocolEventHandler = Callback<void(ProtocolEvent&)>;

  /// The most bytes that one receive takes.
  static constexpr int STREAM_BUF_LEN = 4096;
  /// The most items that one frame dispatches.
  static constexpr int MAX_RESPONSE_HANDLE_NUM = 30;
  /// Every so many failed connects in a row, the event is "RE_CONECT_FAIL".
  static constexpr int connectMaxTimes = 3;

  static SocketConnection& instance() { return Singleton<SocketConnection>(); }
  SocketConnection();
  ~SocketConnection() override;

  /// Silently drops the link or the attempt under way, and starts a new one, whose outcome comes as an event. Blocks
  /// while the name is resolved.
  void Connect(const std::string& serIp, int serPort);
  /// Numbers, frames and queues the request. While not connected it is dropped silently.
  void SendMsg(const Instruction& instruction);
  /// Ends the link. Any thread may call it; on the main thread the link's threads are gone when it returns.
  ///
  /// `isClearBufResponses` discards what waits for dispatch. With `isDispathEvent` the scripts get a "DISCONNECT"; if
  /// the queue is cleared too, its first protocol event survives, and its first failure stands in for the new event.
  void OnDisconnect(bool isDispathEvent, bool isClearBufResponses, int errorId = 0);
  void Disconnect(bool isDispathEvent, bool isClearBufResponses, int errorId = 0) {
    OnDisconnect(isDispathEvent, isClearBufResponses, errorId);
  }
  /// Completes a send that was started outside the send thread. Its failure drops the link. Any thread may call it.
  void OnSend(std::future<size_t> sending);

  /// Parses the stream up to its position, and queues the replies. True on a failure, which is logged. Any thread may
  /// call it; once `stop` is requested, the bytes are ignored.
  bool OnResponse(const SocketStream& stream, const std::stop_token& stop = {});
  /// Once a frame: hands replies to the command layer and events to the handlers. A handler's failure is logged and
  /// leaves the rest for the next call.
  void DispatchResponse();

  /// Events are queued only while there is a handler.
  void SetSocketEventHandler(SocketEventHandler handler);
  /// Calls the socket event handler at once, with a "SEND_ERROR".
  void SocketSendError(int errorId);
  /// Removes both handlers.
  void ClearEvent();

  /// JSON as hash tables and lists, with 64-bit integers as texts. A text that holds none is logged, and gives none.
  Value ParseJsonString(std::string_view jsonStr, int dest, int cmd) const;
  /// The text in a Base64-wrapped zlib stream. Throws `Error` for anything else.
  std::string DecompressCustomObjectByString(std::string_view targetString, int dest, int cmd) const;

  // Any thread may use these.
  bool connected() const { return _connected; }
  /// Empty unless connecting or connected.
  Ref<TcpClient> socket() const;
  const ResponseQueue& responese() const { return _responese; }
  int GetResponsesCount() const { return _responese.Count(); }
  /// Whether the application is paused.
  bool backType() const { return _backType; }
  void SetBackType(bool paused) { _backType = paused; }
  bool isMainThread() const { return MainThread::IsCurrent(); }

  ProtocolEventHandler protocolEventHandler;
  // The command layer above connects these two at start-up.
  /// Hands a successful reply's instruction to the module that handles its command.
  static inline Hook<void(Instruction&)> deliverInstruction;
  /// Closes the panels that wait for replies; called before each event is handed on.
  static inline Hook<void()> closeWaitPanels;
  /// A literal address, used when the server's name cannot be resolved.
  std::string serverRealIP;

 private:
  friend class SocketThread;

  /// What the end of a link leaves to the main thread: threads to join, and records that may hold script values.
  struct Remains {
    std::vector<std::shared_ptr<SocketThread>> threads;
    std::vector<Ref<Object>> records;
  };

  std::optional<IpAddress> FindAddress(const std::string& name) const;
  /// `server` is for the log. `OnConnect` runs on the connect thread.
  void BeginConnect(const IpAddress& address, int port, const std::string& server);
  void OnConnect(const Ref<TcpClient>& client, const std::string& server, const std::stop_token& stop);
  void OnLinkFailure(const SocketThread& link, int errorId);
  /// Ends an attempt that is under way, and joins every thread that is left of earlier links.
  void JoinOldThreads();
  void ReleaseRemains();

  // The caller of these holds `_lock`.
  Ref<SocketEvent> QueueEvent(std::string_view type, int errorId = 0);
  void CountConnectFailure(std::string_view logPrefix, const std::exception& failure);
  /// `keptConnect` stays in the queue if it is still there, and is then always followed by a "DISCONNECT".
  void TearDown(bool isDispathEvent, bool isClearBufResponses, int errorId, const Ref<SocketEvent>& keptConnect = {});
  /// True when the last event that it kept already tells of a failure.
  bool ClearQueue(bool keepsFailures, const Ref<SocketEvent>& keptConnect);
  void CloseLink();
  /// Forgets the request, and gives its client record, if any.
  Ref<SocketClientVO> TakeRequest(int sn, int moduleId, int cmd);

  /// Whether a connect or a request is still open. Some requests are never answered, so it gives up after a while.
  bool isAwaitingServer() const;
  void QueueResponse(Ref<Response> response, const std::stop_token& stop);
  void DoResponse(Ref<Response> response);
  void DoEvent(Object& event);

  SocketEventHandler _socketEventHandler;
  std::atomic<bool> _hasSocketEventHandler = false;
  std::atomic<bool> _connected = false;
  std::atomic<bool> _backType = false;
  ResponseQueue _responese;
  int _sendSn = 0;
  /// When the last connect or request was made.
  std::chrono::steady_clock::time_point _lastAsked;
  Thread _connectThread;

  /// Taken before `_lock`, never after it.
  std::mutex _parserLock;
  ReplyParser _parser;

  /// Guards everything below. Nobody waits for a thread while holding it.
  mutable std::mutex _lock;
  Ref<TcpClient> _socket;
  std::shared_ptr<SocketThread> _socketThread;
  /// The "CONNECT" of the current link.
  Ref<SocketEvent> _connectEvent;
  int _connectFailures = 0;
  int _messageSn = 0;
  /// The requests that wait for their answer, by `sn`.
  std::unordered_map<int, Ref<SocketClientVO>> _clientData;
  Remains _remains;
};

}  // namespace motte
