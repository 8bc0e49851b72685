#pragma once

#include <unordered_map>

#include "host/core/Callback.h"
#include "net/commands/Instruction.h"

namespace motte {

/// Routes requests and replies to their handlers by module and command. A handler's failure, a script's too, reaches
/// the router's caller. Main thread only.
class AppFrame : public Object {
 public:
  using SendHandler = Callback<void(Instruction&)>;

  static AppFrame& instance() { return Singleton<AppFrame>(); }

  /// Forgets every registration.
  void InitGame();
  // A second registration of a command is logged, and wins.
  void RegisterSender(int moduleId, int cmd, SendHandler handler);
  void RegisterReceiver(int moduleId, int cmd, SendHandler handler);

  /// Builds a request, stamps it with the server clock and sends it. Always 0.
  int SimpleInstrSend(int moduleId, int cmd, Value data, Value clientData, bool showLoading = false, int duration = 0);
  /// Runs the send handler, then hands the request to the connection. An unknown module is logged; an unknown command
  /// of a known module throws `Error`.
  void SendInstruction(Instruction& instruction);
  /// Runs the receive handler of a reply. A reply that nobody registered for is ignored.
  void SendSocketInstruction(Instruction& instruction);
  void ProcessInstruction(const SendHandler& handler, Instruction& instruction);

 private:
  /// By module, then by command.
  using HandlerTable = std::unordered_map<int, std::unordered_map<int, SendHandler>>;

  static void Register(HandlerTable& table, int moduleId, int cmd, SendHandler handler);

  HandlerTable _sendHandlerDic;
  HandlerTable _receiveHandlerDic;
};

}  // namespace motte
