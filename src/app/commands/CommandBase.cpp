#include "app/commands/CommandBase.h"

#include <map>

namespace motte {
namespace {

struct CustomDecompress {
  Ref<CommandBase::FieldPath> marks;
  Ref<CommandBase::FieldPath> parms;
};

/// By module and command.
auto& CustomDecompressTable() { return Singleton<std::map<std::pair<int, int>, CustomDecompress>>(); }

CustomDecompress FindCustomDecompress(int moduleId, int cmd) {
  const auto found = CustomDecompressTable().find({moduleId, cmd});
  return found == CustomDecompressTable().end() ? CustomDecompress() : found->second;
}

}  // namespace

void CommandBase::RegisterHandler(int cmd, SendHandler receiveHandler, const std::string& /*logTxt*/,
                                  SendHandler sendHandler) {
  if (!sendHandler) sendHandler = Bind(&CommandBase::DefaultSendHandler);
  if (!receiveHandler) receiveHandler = Bind(&CommandBase::DefaultReceiveHandler);
  AppFrame::instance().RegisterSender(_moduleId, cmd, std::move(sendHandler));
  AppFrame::instance().RegisterReceiver(_moduleId, cmd, std::move(receiveHandler));
}

CommandBase::SendHandler CommandBase::Bind(void (CommandBase::*handler)(Instruction&)) {
  return [self = Ref<CommandBase>(this), handler](Instruction& instruction) { (*self.*handler)(instruction); };
}

void CommandBase::SetCustomDecompress(int cmd, Ref<FieldPath> marks, Ref<FieldPath> parms) {
  CustomDecompressTable()[{_moduleId, cmd}] = {std::move(marks), std::move(parms)};
}

Ref<CommandBase::FieldPath> CommandBase::getCustomDecompress(int moduleId, int cmd) {
  return FindCustomDecompress(moduleId, cmd).parms;
}

Ref<CommandBase::FieldPath> CommandBase::customDecompressMarks(int moduleId, int cmd) {
  return FindCustomDecompress(moduleId, cmd).marks;
}

}  // namespace motte
