/*
 * Keeps one handler table for requests and one for replies, and runs the handler that matches an
 * instruction's module and command. A request goes from `SimpleInstrSend` through
 * `SendInstruction` to the connection, and a reply enters at `SendSocketInstruction`. Both paths
 * meet in `ProcessInstruction`, which updates the server clock before it calls the handler.
 */
#include "app/commands/AppFrame.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/script/CallOrThrow.h"
#include "lib/logging/LogManager.h"
#include "net/clock/ServerTimeManager.h"
#include "net/connection/SocketConnection.h"

namespace motte {
namespace {

std::string UnknownCommand(const Instruction& instruction) {
  return fmt::format("没有注册该指令[{}_{}]", instruction.moduleId, instruction.cmd);
}

}  // namespace

void AppFrame::InitGame() {
  // Clearing also drops the references that default handlers hold on their `CommandBase` objects.
  _sendHandlerDic.clear();
  _receiveHandlerDic.clear();
}

void AppFrame::RegisterSender(int moduleId, int cmd, SendHandler handler) {
  Register(_sendHandlerDic, moduleId, cmd, std::move(handler));
}

void AppFrame::RegisterReceiver(int moduleId, int cmd, SendHandler handler) {
  Register(_receiveHandlerDic, moduleId, cmd, std::move(handler));
}

void AppFrame::Register(HandlerTable& table, int moduleId, int cmd, SendHandler handler) {
  // `second` is false when the command already had a handler, which has been replaced by then.
  const bool isNew = table[moduleId].insert_or_assign(cmd, std::move(handler)).second;
  if (!isNew) LogManager::instance().LogError(fmt::format("已经注册该指令【{}_{}】", moduleId, cmd));
}

int AppFrame::SimpleInstrSend(int moduleId, int cmd, Value data, Value clientData, bool showLoading, int duration) {
  const auto instruction = New<Instruction>(moduleId, cmd, std::move(data), InstructionType::TYPE_SEND, 0.0,
                                            std::move(clientData), showLoading, duration);
  instruction->SetClientSendTime(ServerTimeManager::instance().curTime());
  SendInstruction(*instruction);
  return 0;
}

void AppFrame::SendInstruction(Instruction& instruction) {
  const auto commands = _sendHandlerDic.find(instruction.moduleId);
  if (commands == _sendHandlerDic.end()) {
    LogManager::instance().LogError(fmt::format("没有注册该模块[{}]", instruction.moduleId));
    return;
  }
  const auto handler = commands->second.find(instruction.cmd);
  if (handler == commands->second.end()) throw Error(UnknownCommand(instruction));

  // The handler runs before the request is sent, so it can still change it, and if it throws
  // nothing is sent.
  ProcessInstruction(handler->second, instruction);
  SocketConnection::instance().SendMsg(instruction);
}

void AppFrame::SendSocketInstruction(Instruction& instruction) {
  const auto commands = _receiveHandlerDic.find(instruction.moduleId);
  // An unregistered reply leaves here, so its server time is not applied either.
  if (commands == _receiveHandlerDic.end()) return;
  const auto handler = commands->second.find(instruction.cmd);
  if (handler == commands->second.end()) return;

  if (handler->second) {
    ProcessInstruction(handler->second, instruction);
  } else {
    LogManager::instance().LogWarning(UnknownCommand(instruction));
  }
}

void AppFrame::ProcessInstruction(const SendHandler& handler, Instruction& instruction) {
  if (!handler) LogManager::instance().LogError(UnknownCommand(instruction));
  // Comes before the call so that the handler already sees the new time. A `sysTime` of 0 or less
  // leaves the clock alone.
  if (instruction.sysTime > 0) ServerTimeManager::instance().UpdateTime(instruction.sysTime);
  CallOrThrow(handler, instruction);
}

}  // namespace motte
