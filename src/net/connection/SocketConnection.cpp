// Connecting, sending and disconnecting. SocketConnectionReplies.cpp has the way back.

#include "net/connection/SocketConnection.h"

#include <fmt/format.h>

#include "host/core/Log.h"
#include "host/scene/Clock.h"
#include "lib/logging/LogManager.h"
#include "lib/script/LuaSamePropertyObjectUtil.h"
#include "net/clock/ServerTimeManager.h"
#include "net/connection/SocketRequestManager.h"
#include "net/connection/SocketThread.h"
#include "net/replies/ProtocolEvent.h"
#include "net/sockets/IpAddress.h"
#include "net/sockets/SocketError.h"
#include "net/sockets/TcpClient.h"

namespace motte {
namespace {

constexpr int kSocketBufferSize = 65000;

// Runs from 1 to 0x7FFFFFFE and then starts at 1 again, so 0 is never handed out.
constexpr int NextSequenceNumber(int last) { return last >= 0x7FFFFFFE ? 1 : last + 1; }

}  // namespace

SocketConnection::SocketConnection() = default;

SocketConnection::~SocketConnection() = default;

// The copy is made under the lock, as another thread may replace `_socket` meanwhile; the returned
// reference stays valid after that.
Ref<TcpClient> SocketConnection::socket() const {
  const std::lock_guard lock(_lock);
  return _socket;
}

// Closes the old link, resets the parser and only then starts a new attempt. The lock is released
// in between: the old connect thread takes it in `OnConnect`, so waiting for that thread with the
// lock held could block both. The address lookup, which may be slow, runs without it too.
void SocketConnection::Connect(const std::string& serIp, int serPort) {
  {
    const std::lock_guard lock(_lock);
    // Drops everything still queued and announces no disconnect, since the caller is already
    // connecting again.
    if (_connected) TearDown(false, true, SocketEvent::SOCKET_ERROR_CONNECT_CHECK);
    // Needed for an attempt that is still under way, when `_connected` is false and `TearDown` was
    // skipped.
    CloseLink();
  }
  JoinOldThreads();
  {
    const std::lock_guard lock(_parserLock);
    _parser.Reset();
  }

  const std::string server = fmt::format("[{}:{}]", serIp, serPort);
  Log::Info(fmt::format("CONNECTING {} ...", server));
  const std::optional<IpAddress> address = FindAddress(serIp);

  const std::lock_guard lock(_lock);
  // A failed lookup does not count towards `connectMaxTimes`.
  if (!address) {
    QueueEvent(SocketEvent::CONNECT_FAIL, SocketEvent::SOCKET_CONNECT_GET_DNS_FAIL);
    return;
  }
  try {
    BeginConnect(*address, serPort, server);
  } catch (const std::exception& failure) {
    CountConnectFailure("Socket开始Connect错误: ", failure);
  }
}

// Takes the first address that the lookup yields, else the literal one in `serverRealIP`. The
// result is empty if that is unset or cannot be parsed.
std::optional<IpAddress> SocketConnection::FindAddress(const std::string& name) const {
  try {
    return IpAddress::Resolve(name).front();
  } catch (const Error& failure) {
    LogManager::instance().LogNormal("SokcetConnection.Connect,DNS获取ip地址错误" + MessageAndTrace(failure));
  }
  try {
    if (!serverRealIP.empty()) return IpAddress::Parse(serverRealIP);
  } catch (const Error& failure) {
    LogManager::instance().LogNormal("SokcetConnection.Connect,serverRealIP 修改:" + MessageAndTrace(failure));
  }
  return std::nullopt;
}

void SocketConnection::BeginConnect(const IpAddress& address, int port, const std::string& server) {
  _lastAsked = std::chrono::steady_clock::now();
  _socket = New<TcpClient>(address.family());
  LogManager::instance().LogNormal(fmt::format("{} CONNECTING {} ...", address.isIpv6() ? "ipv6" : "ipv4", server));
  _socket->SetNoDelay();
  _socket->SetBufferSize(kSocketBufferSize);
  _socket->BeginConnect(address.WithPort(port));
  // `Connect` still holds the lock, so the thread cannot report a result before this method is
  // done. Its own reference to the socket also tells `OnConnect` which attempt it belongs to.
  _connectThread.Start("socket connect", [this, client = _socket, server](const std::stop_token& stop) {
    OnConnect(client, server, stop);
  });
}

void SocketConnection::OnConnect(const Ref<TcpClient>& client, const std::string& server, const std::stop_token& stop) {
  // Reads `_socket`, so it may be called only with the lock held.
  const auto isAbandoned = [&] { return _socket != client || stop.stop_requested(); };
  try {
    // Waits without the lock, so that other threads can go on and abandon the attempt.
    client->EndConnect(stop);

    // The new threads need the lock to report anything, so "CONNECT" always comes first.
    const std::lock_guard lock(_lock);
    if (isAbandoned()) return client->Close();
    _socketThread = std::make_shared<SocketThread>();
    _socketThread->Init(client);
    _socketThread->Start();
    Log::Info(fmt::format("SERVER {} CONNECTED SUCCESS...", server));
    _connectFailures = 0;
    _connected = true;
    // Remembered so that a later `TearDown` can recognise this event if it is still in the queue.
    _connectEvent = QueueEvent(SocketEvent::CONNECT);
  } catch (const std::exception& failure) {
    const std::lock_guard lock(_lock);
    if (!isAbandoned()) CountConnectFailure("Socket回调Connect后错误: ", failure);
  }
}

// The caller holds the lock. The count wraps to 0 at `connectMaxTimes`, which must not be 0: with
// 3, two failures queue `CONNECT_FAIL` and the third `RE_CONECT_FAIL`.
void SocketConnection::CountConnectFailure(std::string_view logPrefix, const std::exception& failure) {
  CloseLink();
  Log::Info(std::string(logPrefix) + MessageAndTrace(failure, ""));
  _connectFailures = (_connectFailures + 1) % connectMaxTimes;
  QueueEvent(_connectFailures == 0 ? SocketEvent::RE_CONECT_FAIL : SocketEvent::CONNECT_FAIL,
             SocketError::CodeOf(failure, 0));
}

Ref<SocketEvent> SocketConnection::QueueEvent(std::string_view type, int errorId) {
  if (!_hasSocketEventHandler) return {};
  auto event = New<SocketEvent>(type, errorId);
  _responese.Push(event);
  return event;
}

// Registers the request under the lock and then builds and sends its frame without it.
// Registration comes first, so that even a very quick reply finds its record. Without a connection
// the message is dropped silently.
void SocketConnection::SendMsg(const Instruction& instruction) {
  std::unique_lock lock(_lock);
  if (!_connected) return;
  if (!_socket->isConnected()) return TearDown(true, true, SocketEvent::SOCKET_ERROR_SYSTEM_DISCONNECT, _connectEvent);

  _lastAsked = std::chrono::steady_clock::now();
  _messageSn = NextSequenceNumber(_messageSn);
  Request request{.sn = _messageSn,
                  .sendSysTime = ServerTimeManager::instance().curTime(),
                  .dest = instruction.moduleId,
                  .cmd = instruction.cmd,
                  .value = instruction.serverData};
  if (const Ref<SocketClientVO>& record = instruction.socketClientVO) {
    _clientData[request.sn] = record;
    SocketRequestManager::instance().AddRequest(request.sn, request.dest, request.cmd, record->duration);
  }
  // This copy keeps the link alive if another thread tears the connection down after the unlock.
  const std::shared_ptr<SocketThread> link = _socketThread;
  lock.unlock();

  Ref<SocketStream> frame;
  try {
    if (const Ref<LuaTable> table = request.value.As<LuaTable>()) {
      request.value = LuaSamePropertyObjectUtil::CopyLuaTableToObj(table);
    }
    frame = request.ToFrame();
    // The frame holds the body by now, so the request passed on with it goes without.
    request.value = {};
    _sendSn = NextSequenceNumber(_sendSn);
    link->SendToSocketAync({_sendSn, request, Clock::UtcNow().unixMilliseconds(), frame});
  } catch (const std::exception& failure) {
    LogManager::instance().LogWarning((frame ? "Socket  _socketThread 执行发送出现异常: " : "Socket 发送消息错误: ") +
                                      MessageAndTrace(failure, ""));
    const std::lock_guard relock(_lock);
    // Undoes the registration, as no reply will come for a request that was not sent.
    TakeRequest(request.sn, request.dest, request.cmd);
  }
}

// The caller holds the lock. Gives null for a number that has no record, for instance after
// `TearDown` has cleared them.
Ref<SocketClientVO> SocketConnection::TakeRequest(int sn, int moduleId, int cmd) {
  SocketRequestManager::instance().RemoveRequest(sn, moduleId, cmd);
  auto entry = _clientData.extract(sn);
  return entry ? std::move(entry.mapped()) : nullptr;
}

void SocketConnection::OnSend(std::future<size_t> sending) {
  try {
    // Rethrows what went wrong while sending.
    sending.get();
  } catch (const std::exception& failure) {
    LogManager::instance().LogWarning("Socket发送成功返回信息错误: " + MessageAndTrace(failure, ""));
    // Replies that have already arrived stay in the queue, and the disconnect event lines up
    // behind them.
    OnDisconnect(true, false, SocketEvent::SOCKET_ERROR_SEND_ERROR);
  }
}

void SocketConnection::OnDisconnect(bool isDispathEvent, bool isClearBufResponses, int errorId) {
  {
    const std::lock_guard lock(_lock);
    TearDown(isDispathEvent, isClearBufResponses, errorId);
  }
  // Only the main thread waits here; a network thread might otherwise wait for its own end. What
  // it leaves in `_remains` is released later.
  if (isMainThread()) JoinOldThreads();
}

void SocketConnection::OnLinkFailure(const SocketThread& link, int errorId) {
  const std::lock_guard lock(_lock);
  // Checked under the lock, so that a link which is no longer running cannot tear down its
  // successor.
  if (link.state() == SocketThreadState::RUNNING) TearDown(true, true, errorId, _connectEvent);
}

// The caller holds the lock. Records, events and threads are not destroyed here but moved to
// `_remains`, because this may run on a network thread while the records belong to the main
// thread.
void SocketConnection::TearDown(bool isDispathEvent, bool isClearBufResponses, int errorId,
                                const Ref<SocketEvent>& keptConnect) {
  if (_connected.exchange(false)) LogManager::instance().LogNormal(fmt::format("Socket连接断开 errorId:{}", errorId));
  _messageSn = 0;
  for (auto& [sn, record] : _clientData) _remains.records.emplace_back(std::move(record));
  _clientData.clear();
  CloseLink();

  const bool isAnnounced = isClearBufResponses && ClearQueue(isDispathEvent, keptConnect);
  if (isDispathEvent && !isAnnounced) QueueEvent(SocketEvent::DISCONNECT, errorId);
  // Has to come last: `keptConnect` may refer to `_connectEvent` itself, and moving it earlier
  // would leave `ClearQueue` nothing to compare with.
  _remains.records.emplace_back(std::move(_connectEvent));
}

// Empties the queue, then puts back the first protocol event, the first disconnect and the awaited
// connect event, in that order. True means that the disconnect put back already announces this
// loss. If the connect event is still unread, the older disconnect belongs to an earlier link, so
// the result is false and `TearDown` adds a new one behind both.
bool SocketConnection::ClearQueue(bool keepsFailures, const Ref<SocketEvent>& keptConnect) {
  Ref<Object> protocolEvent, failure, connect;
  for (Ref<Object>& item : _responese.TakeAll()) {
    if (!protocolEvent) protocolEvent = item.As<ProtocolEvent>();
    if (const auto event = item.As<SocketEvent>()) {
      if (!failure && event->IsDisconnect()) failure = event;
      if (event == keptConnect) connect = event;
    }
    _remains.records.push_back(std::move(item));
  }
  if (!keepsFailures) return false;

  for (const Ref<Object>& kept : {protocolEvent, failure, connect}) {
    if (kept) _responese.Push(kept);
  }
  return failure && !connect;
}

void SocketConnection::CloseLink() {
  if (_socketThread) {
    _socketThread->Destroy();
    // Kept for later, since letting go of the last reference here would end the thread object
    // under the lock.
    _remains.threads.push_back(std::move(_socketThread));
  }
  // Clearing `_socket` makes a second call harmless and marks a pending attempt as abandoned for
  // `OnConnect`.
  if (_socket) std::exchange(_socket, nullptr)->Close();
}

// To be called without the lock, which the threads may need in order to finish.
void SocketConnection::JoinOldThreads() {
  _connectThread.Stop();
  ReleaseRemains();
}

void SocketConnection::ReleaseRemains() {
  std::unique_lock lock(_lock);
  // Taken out under the lock but destroyed at the end of the method, after the unlock, so that no
  // destructor runs while the lock is held.
  const Remains remains = std::exchange(_remains, {});
  lock.unlock();
}

}  // namespace motte
