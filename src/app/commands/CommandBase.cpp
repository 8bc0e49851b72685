/*
 * Registers a send and a receive handler for one command of a module, filling gaps with the
 * module's defaults.
 */
#include "app/commands/CommandBase.h"

namespace motte {
void CommandBase::RegisterHandler(int cmd, SendHandler receiveHandler, const std::string& /*logTxt*/,
                                  SendHandler sendHandler) {
  AppFrame& router = AppFrame::instance();
  router.RegisterSender(_moduleId, cmd, sendHandler ? std::move(sendHandler) : Owning(_defaultSendHandler));
  router.RegisterReceiver(_moduleId, cmd, receiveHandler ? std::move(receiveHandler) : Owning(_defaultReceiveHandler));
}

CommandBase::SendHandler CommandBase::Owning(const SendHandler& handler) {
  // The counted reference in the capture keeps the module alive for as long as the router holds
  // the handler.
  return [owner = Ref<CommandBase>(this), handler](Instruction& instruction) { handler(instruction); };
}

}  // namespace motte
