#include "app/commands/GameCommandBase.h"

#include <fmt/format.h>

#include <unordered_set>

#include "app/script/GameGlobalData.h"
#include "host/core/Error.h"
#include "host/core/Hashtable.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/core/Type.h"
#include "host/scene/Clock.h"
#include "host/script/CallOrThrow.h"
#include "host/script/LuaTable.h"
#include "lib/logging/LogManager.h"
#include "net/replies/ErrorCodeManager.h"

namespace motte {
namespace {

constexpr std::string_view kWaitingPanel = "WaitingPanelManager";

/// What all modules share.
struct SharedState {
  std::unordered_set<std::string> allTxtList;
  /// The waiting panels that are open.
  std::unordered_set<std::string> waitKeyMap;
};

SharedState& Shared() { return Singleton<SharedState>(); }

std::string WaitKey(const Instruction& instruction) {
  return fmt::format("CommandWait_{}_{}", instruction.moduleId, instruction.cmd);
}

std::string DatedCaption(std::string_view direction, int moduleId, int cmd, std::string_view logTxt) {
  return fmt::format("{}【{}_{}】{}{:12}{}", direction, moduleId, cmd, logTxt, "", Clock::Now().Format());
}

/// The body's member "result"; 0 when it has none.
int ResultCode(const Value& body) {
  if (const auto* table = body.As<LuaTable>()) {
    const std::string text = table->Get("result").ToString();
    return text.empty() ? 0 : NumberText::ToInt32(text);
  }
  if (const auto* table = body.As<Hashtable>()) {
    return table->ContainsKey("result") ? NumberText::ToInt32(table->Get("result").ToString()) : 0;
  }
  const Member* member = body.type() ? body.type()->Find("result") : nullptr;
  return member && member->getter ? member->Get(body).AsInt32() : 0;
}

void LogResultCode(const Instruction& reply) {
  try {
    if (const int code = ResultCode(reply.serverData); code < 0) {
      LogManager::instance().LogNormal(
          fmt::format("moduld：{} cmd：{} 返回错误代码： code={}", reply.moduleId, reply.cmd, code));
    }
  } catch (const Error& failure) {
    Log::Info("asdasda" + failure.message());
  }
}

}  // namespace

void GameCommandBase::RegisterHandler(int cmd, SendHandler receiveHandler, const std::string& logTxt,
                                      SendHandler sendHandler) {
  const auto [entry, isNew] = _commands.try_emplace(cmd, Command{std::move(sendHandler), std::move(receiveHandler)});
  if (!isNew) throw Error(fmt::format("Module {} already has a command with the key {}", _moduleId, cmd));
  if (!logTxt.empty() && !Shared().allTxtList.insert(logTxt).second) throw Error("重复的接口日志！！！： =>" + logTxt);
  entry->second.logTxt = logTxt;
  CommandBase::RegisterHandler(cmd, nullptr, logTxt, nullptr);
}

void GameCommandBase::DefaultSendHandler(Instruction& instruction) {
  const Command& command = Find(instruction.cmd);
  if (LogManager::instance().OpenAllLog && !command.logTxt.empty()) {
    LogManager::instance().LogNormal(DatedCaption(SEND_TF, _moduleId, instruction.cmd, command.logTxt));
  }

  std::string key = WaitKey(instruction);
  GameGlobalData::instance().callLuaFun(kWaitingPanel, "Open", true, key, "", instruction.socketClientVO->isShowLoading,
                                        instruction);
  Shared().waitKeyMap.insert(std::move(key));
  CallOrThrow(command.send, instruction);
}

void GameCommandBase::DefaultReceiveHandler(Instruction& instruction) {
  const Command& command = Find(instruction.cmd);
  const std::string key = WaitKey(instruction);
  GameGlobalData::instance().callLuaFun(kWaitingPanel, "Close", key, instruction.socketClientVO->isShowLoading,
                                        instruction);
  Shared().waitKeyMap.erase(key);

  if (LogManager::instance().OpenAllLog) {
    LogResultCode(instruction);
    if (!command.logTxt.empty()) {
      LogManager::instance().LogNormal(fmt::format("{} {}{:13}字节长度：{}", instruction.backType ? "【后台消息】" : "",
                                                   DatedCaption(RECEIVE_TF, _moduleId, instruction.cmd, command.logTxt),
                                                   "", instruction.byteLength));
    }
  }
  isBackType = instruction.backType;
  CallOrThrow(command.receive, instruction);
}

bool GameCommandBase::FlyErrorCode(int result, bool flyTxt, int customMouduleId) {
  if (result < 0 && flyTxt) {
    GameGlobalData::instance().callLuaFun(
        "FlyWordManager", "Show", ErrorCodeManager::instance().GetErrorCodeTxt(customMouduleId, _moduleId, result));
  }
  return result == 0;
}

void GameCommandBase::ClearWait() {
  GameGlobalData::instance().callLuaFun(kWaitingPanel, "CloseAll");
  Shared().waitKeyMap.clear();
}

void GameCommandBase::Destroy() { Shared().allTxtList.clear(); }

const GameCommandBase::Command& GameCommandBase::Find(int cmd) const {
  static const Command none;
  const auto found = _commands.find(cmd);
  return found == _commands.end() ? none : found->second;
}

}  // namespace motte
