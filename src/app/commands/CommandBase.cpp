#include "app/commands/CommandBase.h"

namespace motte {
namespace {

Ref<CommandBase::FieldPath> FindPath(const auto& table, int moduleId, int cmd) {
  const auto found = table.find({moduleId, cmd});
  return found == table.end() ? nullptr : found->second;
}

}  // namespace

void CommandBase::RegisterHandler(int cmd, SendHandler receiveHandler, const std::string& /*logTxt*/,
                                  SendHandler sendHandler) {
  AppFrame& router = AppFrame::instance();
  router.RegisterSender(_moduleId, cmd, sendHandler ? std::move(sendHandler) : Owning(_defaultSendHandler));
  router.RegisterReceiver(_moduleId, cmd, receiveHandler ? std::move(receiveHandler) : Owning(_defaultReceiveHandler));
}

CommandBase::SendHandler CommandBase::Owning(const SendHandler& handler) {
  return [owner = Ref<CommandBase>(this), handler](Instruction& instruction) { handler(instruction); };
}

void CommandBase::SetCustomDecompress(int cmd, Ref<FieldPath> marks, Ref<FieldPath> parms) {
  _customDecompressParms[{_moduleId, cmd}] = std::move(parms);
  _customDecompressMarks[{_moduleId, cmd}] = std::move(marks);
}

Ref<CommandBase::FieldPath> CommandBase::getCustomDecompress(int moduleId, int cmd) {
  return FindPath(_customDecompressParms, moduleId, cmd);
}

Ref<CommandBase::FieldPath> CommandBase::customDecompressMarks(int moduleId, int cmd) {
  return FindPath(_customDecompressMarks, moduleId, cmd);
}

}  // namespace motte
