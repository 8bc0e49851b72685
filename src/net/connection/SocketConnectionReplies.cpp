// The way of replies and events from the receive thread to the scripts.

#include <fmt/format.h>

#include "host/core/Digest.h"
#include "host/core/Error.h"
#include "host/script/CallOrThrow.h"
#include "lib/convert/SamePropertyObjectUtil.h"
#include "lib/json/JSON.h"
#include "lib/logging/LogManager.h"
#include "lib/util/Zlib.h"
#include "net/connection/SocketConnection.h"
#include "net/replies/CJsonPool.h"
#include "net/replies/ProtocolEvent.h"
#include "net/replies/SocketResponsePool.h"
#include "net/wire/ResponseType.h"
#include "net/wire/SocketStream.h"

namespace motte {
namespace {

/// Does what the receive thread could not, since it takes script values.
void CompleteInstruction(Instruction& instruction, const Ref<SocketClientVO>& request) {
  // The request was matched on the receive thread, but its fields are copied only here, on the
  // main thread, because the client data may hold script values. A reply without a request record
  // keeps what it came with.
  if (request) {
    SocketClientVO& record = *instruction.socketClientVO;
    record.clientData = request->clientData;
    record.isShowLoading = request->isShowLoading;
    record.clientSendTime = request->clientSendTime;
  }
  // Leaves the instruction holding the bare value. The wrapper goes to the pool last, once its
  // value is moved out and its byte length read.
  if (Ref<CJsonVO> body = instruction.serverData.As<CJsonVO>()) {
    body->DoHandler();
    instruction.serverData = std::move(body->value);
    instruction.byteLength = body->byteLength;
    CJsonPool::instance().AddVO(std::move(body));
  }
}

/// `reply` is the module and command of the last reply of the pass, when it had an instruction.
void LogDispatchFailure(const std::optional<std::pair<int, int>>& reply, const std::exception& failure) {
  // A last reply of module 12 and command 3 puts "12_3" into the prefix.
  const std::string prefix =
      reply ? fmt::format("【Socket 派发消息错误】:{}_{},解析出现问题 请检查", reply->first, reply->second)
            : "Socket 派发消息错误: ";
  LogManager::instance().LogWarning(fmt::format("{}{}", prefix, MessageAndTrace(failure)));
}

}  // namespace

// One parser serves every caller, so `_parserLock` covers the whole parse. `stop` is tested after
// the lock is taken, since the link may have ended during the wait. `QueueResponse` then takes
// `_lock` inside it, which is the order that both locks require.
bool SocketConnection::OnResponse(const SocketStream& stream, const std::stop_token& stop) {
  const std::lock_guard lock(_parserLock);
  if (stop.stop_requested()) return false;
  try {
    // Only the first `position` bytes belong to this receive; the buffer behind them may hold
    // older data.
    _parser.Parse(stream.content(), stream.position,
                  [&](Ref<Response> response) { QueueResponse(std::move(response), stop); });
    return false;
  } catch (const std::exception& failure) {
    LogManager::instance().LogError(fmt::format("Socket解析发送过来的数据包错误  包大小={}  dest={}  cmd={} : {}",
                                                stream.position, _parser.lastDest(), _parser.lastCmd(),
                                                MessageAndTrace(failure)));
    // The receive loop turns this into `SOCKET_ERROR_RESPONSE_ERROR`.
    return true;
  }
}

void SocketConnection::QueueResponse(Ref<Response> response, const std::stop_token& stop) {
  // A link is stopped under this lock, so nothing of it can slip in behind its end.
  const std::lock_guard lock(_lock);
  // One parse can yield several replies, and the link may end between two of them, so the test in
  // `OnResponse` is not enough.
  if (stop.stop_requested()) return;
  // The request stops counting as open when its reply is queued, not when it is dispatched.
  response->requestRecord = TakeRequest(response->sn, response->dest, response->cmd);
  if (response->instruction) response->instruction->backType = _backType;
  _responese.Push(std::move(response));
}

bool SocketConnection::isAwaitingServer() const {
  constexpr std::chrono::seconds kPatience{5};
  const std::lock_guard lock(_lock);
  // While connected, an unanswered request counts; otherwise a socket that exists means a connect
  // under way. With a request still open, 3 s after the last one this gives true, and from 5 s on
  // false.
  const bool isOpen = _connected ? !_clientData.empty() : static_cast<bool>(_socket);
  return isOpen && std::chrono::steady_clock::now() - _lastAsked < kPatience;
}

void SocketConnection::DispatchResponse() {
  ReleaseRemains();
  if (isAwaitingServer()) MainThread::NoteWaiting();
  std::optional<std::pair<int, int>> lastReply;
  // Of 40 waiting items, 30 go out now and 10 stay for a later call. A failed reply that comes
  // back as an event uses up a second turn.
  for (int budget = MAX_RESPONSE_HANDLE_NUM; budget > 0; --budget) {
    std::optional<Ref<Object>> item = _responese.TryPop();
    if (!item) return;

    try {
      if (Ref<Response> response = item->As<Response>()) {
        // Drops the loop's own reference, so that `response` alone carries the reply on to the
        // pool or into an event.
        item.reset();
        const Instruction* reply = response->instruction.get();
        // Copied as plain numbers, because the reply is moved away on the next line and the log
        // may need them afterwards.
        lastReply = reply ? std::optional(std::pair(reply->moduleId, reply->cmd)) : std::nullopt;
        DoResponse(std::move(response));
      } else {
        DoEvent(**item);
      }
    } catch (const std::exception& failure) {
      // The item that failed has already left the queue, so it is not tried again.
      return LogDispatchFailure(lastReply, failure);
    }
  }
}

// A success is delivered at once. A failure is wrapped in an event that joins the end of the
// queue, or is simply pooled when there is no handler or no event for it.
void SocketConnection::DoResponse(Ref<Response> response) {
  if (response->instruction) CompleteInstruction(*response->instruction, response->requestRecord);

  if (response->stateCode == ResponseType::RESPONSE_CODE_SUCCESS) {
    deliverInstruction(*response->instruction);
  } else if (Ref<ProtocolEvent> event = protocolEventHandler ? ProtocolEvent::For(response) : nullptr) {
    // The reply must not be pooled yet, since the event still refers to it; `DoEvent` does that
    // after the handler has run.
    return _responese.Push(std::move(event));
  }
  SocketResponsePool::instance().AddVO(std::move(response));
}

void SocketConnection::DoEvent(Object& event) {
  closeWaitPanels();
  if (auto* protocolEvent = dynamic_cast<ProtocolEvent*>(&event)) {
    CallOrThrow(protocolEventHandler, *protocolEvent);
    SocketResponsePool::instance().AddVO(protocolEvent->response);
  } else {
    // An object of another type makes the cast throw, which ends the pass in `DispatchResponse`
    // with a log entry.
    CallOrThrow(_socketEventHandler, dynamic_cast<SocketEvent&>(event));
  }
}

void SocketConnection::SetSocketEventHandler(SocketEventHandler handler) {
  _socketEventHandler = std::move(handler);
  // Other threads can read this atomic flag, but not the unguarded callback itself.
  _hasSocketEventHandler = static_cast<bool>(_socketEventHandler);
}

void SocketConnection::SocketSendError(int errorId) {
  // Skips the queue, so it overtakes waiting events and closes no wait panels.
  CallOrThrow(_socketEventHandler, *New<SocketEvent>(SocketEvent::SEND_ERROR, errorId));
}

void SocketConnection::ClearEvent() {
  // Goes through the setter so that the atomic flag falls too.
  SetSocketEventHandler(nullptr);
  protocolEventHandler = nullptr;
}

Value SocketConnection::ParseJsonString(std::string_view jsonStr, int dest, int cmd) const {
  const Ref<JSONNode> node = JSON::Parse(jsonStr);
  if (!node) {
    LogManager::instance().LogWarning(
        fmt::format("命令返回的JSON结构体异常 dest :{}  cmd :{}  json :{}", dest, cmd, jsonStr));
    return {};
  }
  // `{"a":1}` becomes a `Hashtable` and `[1,2]` an `ArrayList`, while a bare `7` takes the scalar
  // way below.
  if (node->AsObject() || node->AsArray()) {
    Value container = node->AsObject() ? Value(New<Hashtable>()) : Value(New<ArrayList>());
    SamePropertyObjectUtil::CopyJsonValue(node, container, true);
    return container;
  }
  return JSON::ScalarOf(*node);
}

std::string SocketConnection::DecompressCustomObjectByString(std::string_view targetString, int /*dest*/,
                                                             int /*cmd*/) const {
  // Undoes the wrapping from the outside in: Base64, then zlib, then bytes to text.
  return Text::FromBytes(Zlib::Inflate(Base64::Decode(targetString)));
}

}  // namespace motte
