/*
 * Describes the connection classes to the scripting layer under their "GameFrameWork.Palmoq"
 * names. `DescribeNetConnection` is the entry point; it registers the event class first, then the
 * connection, and last the small classes that scripts meet through the connection. The quoted
 * names are what scripts use, so they are an interface of their own: renaming a C++ member does
 * not change them, and changing a quoted name breaks the scripts that use it.
 */
#include "host/core/Describe.h"
#include "net/connection/SocketConnection.h"
#include "net/replies/ProtocolEvent.h"
#include "net/sockets/TcpClient.h"
#include "net/wire/SocketStream.h"

namespace motte {
namespace {

// Each constant is listed by hand, so one that is added to `SocketEvent` stays unknown here until
// it gets its own line. `Defaults(0)` belongs to the constructor above it and repeats the C++
// default of `errorCodeId`, because default arguments are not part of a signature.
void DescribeEvent(Types& types) {
  types.Class<SocketEvent>("GameFrameWork.Palmoq.SocketEvent")
      .Constructor<std::string_view, int>()
      .Defaults(0)
      .Constant("CONNECT", SocketEvent::CONNECT)
      .Constant("CONNECT_FAIL", SocketEvent::CONNECT_FAIL)
      .Constant("RE_CONECT_FAIL", SocketEvent::RE_CONECT_FAIL)
      .Constant("DISCONNECT", SocketEvent::DISCONNECT)
      .Constant("SEND_ERROR", SocketEvent::SEND_ERROR)
      .Constant("SOCKET_ERROR_CONNECT_CHECK", SocketEvent::SOCKET_ERROR_CONNECT_CHECK)
      .Constant("SOCKET_ERROR_RESPONSE_ERROR", SocketEvent::SOCKET_ERROR_RESPONSE_ERROR)
      .Constant("SOCKET_ERROR_SEND_ERROR", SocketEvent::SOCKET_ERROR_SEND_ERROR)
      .Constant("SOCKET_ERROR_RECEIVE_UNCATCH_ERROR", SocketEvent::SOCKET_ERROR_RECEIVE_UNCATCH_ERROR)
      .Constant("SOCKET_ERROR_CHECK_SOCKET_RESPONSE", SocketEvent::SOCKET_ERROR_CHECK_SOCKET_RESPONSE)
      .Constant("SOCKET_ERROR_LONG_TIME_NO_RECEIVE", SocketEvent::SOCKET_ERROR_LONG_TIME_NO_RECEIVE)
      .Constant("SOCKET_ERROR_SYSTEM_DISCONNECT", SocketEvent::SOCKET_ERROR_SYSTEM_DISCONNECT)
      .Constant("SOCKET_SEND_LENGTH_NOT_FIT", SocketEvent::SOCKET_SEND_LENGTH_NOT_FIT)
      .Constant("SOCKET_CONNECT_GET_DNS_FAIL", SocketEvent::SOCKET_CONNECT_GET_DNS_FAIL)
      .Constant("SOCKET_SEND_THREAD_ERROR", SocketEvent::SOCKET_SEND_THREAD_ERROR)
      .Constant("SOCKET_RECEIVE_THREAD_ERROR", SocketEvent::SOCKET_RECEIVE_THREAD_ERROR)
      .Constant("SOCKET_BACK_TYPE_TIME_OUT", SocketEvent::SOCKET_BACK_TYPE_TIME_OUT)
      .Constant("SOCKET_SEND_CHECK_STOP", SocketEvent::SOCKET_SEND_CHECK_STOP)
      .Constant("SOCKET_THREAD_ERROR", SocketEvent::SOCKET_THREAD_ERROR)
      .Constant("SOCKET_RECEIVE_ZERO_LENGTH", SocketEvent::SOCKET_RECEIVE_ZERO_LENGTH)
      .Constant("HTTP_TIME_OUT_ERROR_VERSION_TIME", SocketEvent::HTTP_TIME_OUT_ERROR_VERSION_TIME)
      .Constant("HTTP_NET_DNS_ERROR_VERSION_TIME", SocketEvent::HTTP_NET_DNS_ERROR_VERSION_TIME)
      .Constant("HTTP_NET_DNS_ERROR_VERSION_TXT", SocketEvent::HTTP_NET_DNS_ERROR_VERSION_TXT)
      .Constant("HTTP_NEW_DNS_ERROR_CSVERSION_TIME", SocketEvent::HTTP_NEW_DNS_ERROR_CSVERSION_TIME)
      .Method("IsDisconnect", &SocketEvent::IsDisconnect)
      .Field("type", &SocketEvent::type)
      .Field("errorCodeId", &SocketEvent::errorCodeId)
      .Field("param", &SocketEvent::param);
}

}  // namespace

void DescribeNetConnection(Types& types) {
  DescribeEvent(types);

  // Each `Defaults(0)` goes with the method just before it, and stands for `errorId`; a member
  // pointer carries no default arguments. For the same reason `OnResponse` is wrapped in a lambda,
  // which leaves out the stop token, so a call from a script is never cut short by the end of a
  // link. `socketEventHandler` has no getter and is set through its setter, which keeps the atomic
  // flag in step, while `protocolEventHandler` needs no such flag and is a plain write-only field.
  // `GetResponsesCount` is a property here, although it is a method in C++.
  types.Class<SocketConnection>("GameFrameWork.Palmoq.SocketConnection")
      .StaticProperty("instance", &SocketConnection::instance)
      .Method("Connect", &SocketConnection::Connect)
      .Method("SendMsg", &SocketConnection::SendMsg)
      .Method("Disconnect", &SocketConnection::Disconnect)
      .Defaults(0)
      .Method("OnDisconnect", &SocketConnection::OnDisconnect)
      .Defaults(0)
      .Method("SocketSendError", &SocketConnection::SocketSendError)
      .Method("ClearEvent", &SocketConnection::ClearEvent)
      .Method("DispatchResponse", &SocketConnection::DispatchResponse)
      .Method("OnResponse", [](SocketConnection& self, SocketStream& stream) { return self.OnResponse(stream); })
      .Method("ParseJsonString", &SocketConnection::ParseJsonString)
      .Method("DecompressCustomObjectByString", &SocketConnection::DecompressCustomObjectByString)
      .Method("isMainThread", &SocketConnection::isMainThread)
      .Property("socketEventHandler", nullptr, &SocketConnection::SetSocketEventHandler)
      .Field("protocolEventHandler", &SocketConnection::protocolEventHandler, kScript | kWriteOnly)
      .Field("serverRealIP", &SocketConnection::serverRealIP)
      .Property("backType", &SocketConnection::backType, &SocketConnection::SetBackType)
      .Property("connected", &SocketConnection::connected)
      .Property("socket", &SocketConnection::socket)
      .Property("responese", &SocketConnection::responese)
      .Property("GetResponsesCount", &SocketConnection::GetResponsesCount);

  // `duration` follows the sign rule of `SocketRequestManager`: negative waits for the answer, for
  // at most 5000 ms, positive is a wait in milliseconds, and 0 books nothing.
  types.Class<SocketClientVO>("GameFrameWork.Palmoq.SocketClientVO")
      .Unlisted()
      .Field("clientData", &SocketClientVO::clientData)
      .Field("isShowLoading", &SocketClientVO::isShowLoading)
      .Field("duration", &SocketClientVO::duration)
      .Field("clientSendTime", &SocketClientVO::clientSendTime);

  // Only the count is described, so taking items out remains the business of `DispatchResponse`.
  types.Class<ResponseQueue>("GameFrameWork.Palmoq.ResponseQueue").Unlisted().Property("Count", &ResponseQueue::Count);
  // Scripts get this object from the `socket` property, which is empty unless a link is up or
  // being made.
  types.Class<TcpClient>("GameFrameWork.Palmoq.TcpClient").Unlisted().Property("Connected", &TcpClient::isConnected);
}

}  // namespace motte
