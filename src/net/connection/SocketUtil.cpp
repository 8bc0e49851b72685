/*
 * Restarts and stops one reusable pair of socket threads, and passes their failures on to
 * `SocketConnection`.
 */
#include "net/connection/SocketUtil.h"

#include "lib/logging/LogManager.h"
#include "net/connection/SocketConnection.h"

namespace motte {

void SocketUtil::Start() {
  // Joins the earlier threads before their shared flags are set anew.
  Stop();
  _isSelfStop = false;
  _isStart = true;
  StartThreads();
}

void SocketUtil::Stop() {
  _isSelfStop = true;
  _isStart = false;
  RequestStop();
  Join();
}

void SocketUtil::SendToSocketSync(const SocketSendState* frame) {
  if (frame && frame->bytes && frame->bytes->srcBuf()) return SendToSocketAync(*frame);
  LogManager::instance().LogWarning("SendToSocket--发送异常:");
  Disconnect(SocketEvent::SOCKET_ERROR_SEND_ERROR);
}

void SocketUtil::Disconnect(int errorId) {
  SocketConnection& connection = SocketConnection::instance();
  // Without a connected link, the failure drops nothing and queues no event.
  if (connection.connected()) connection.Disconnect(true, true, errorId);
}

}  // namespace motte
