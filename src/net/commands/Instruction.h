#pragma once

#include "net/commands/InstructionType.h"
#include "net/connection/SocketClientVO.h"

namespace motte {

/// The message of the command layer: a request on its way to the game server, or a reply on its way to the scripts.
class Instruction : public Object {
 public:
  explicit Instruction(int mId = 0, int key = 0, Value serverData = {},
                       std::string_view type = InstructionType::TYPE_SEND, double sysTime = 0, Value clientData = {},
                       bool isShowLoading = false, int duration = -1, std::string sName = {})
      : moduleId(mId),
        cmd(key),
        type(type),
        sysTime(sysTime),
        serverData(std::move(serverData)),
        socketClientVO(New<SocketClientVO>(std::move(clientData), isShowLoading, duration)),
        socketName(std::move(sName)) {}

  // These pass through to `socketClientVO`.
  const Value& clientData() const { return socketClientVO->clientData; }
  void SetClientData(Value data) { socketClientVO->clientData = std::move(data); }
  double clientSendTime() const { return socketClientVO->clientSendTime; }
  void SetClientSendTime(double time) { socketClientVO->clientSendTime = time; }

  int moduleId;
  int cmd;
  std::string type;
  /// A server time in milliseconds. Above 0, the router sets the server clock from it.
  double sysTime;
  /// Free for the scripts.
  bool sended = false;
  /// The body. A reply's is a script table for JSON, else a boolean, a number or a text.
  Value serverData;
  Ref<SocketClientVO> socketClientVO;
  std::string socketName;

  // Of a reply only.
  double requestServerTime = 0;
  double serverDoTime = 0;
  /// Whether it arrived while the application was paused.
  bool backType = false;
  /// The size of the body, inflated.
  int byteLength = 0;
};

}  // namespace motte
