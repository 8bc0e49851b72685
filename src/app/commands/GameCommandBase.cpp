/*
 * Surrounds each message of a module with a waiting panel, optional log lines and the handlers
 * registered for its command. Registration fills tables keyed by command, which the send and
 * receive steps read later. A send opens a panel under a key made from the module id and the
 * command, and the reply builds the same key to close it. The captions and the open keys are
 * shared by all modules, while the handler tables belong to one object.
 */
#include "app/commands/GameCommandBase.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Hashtable.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/core/Type.h"
#include "host/scene/Clock.h"
#include "host/script/CallOrThrow.h"
#include "host/script/LuaTable.h"
#include "lib/logging/LogManager.h"
#include "lib/script/GameGlobalData.h"
#include "net/replies/ErrorCodeManager.h"

namespace motte {
namespace {

constexpr std::string_view kWaitingPanel = "WaitingPanelManager";

std::string WaitKey(const Instruction& instruction) {
  // Made for every message, so its format is compiled.
  return fmt::format(FMT_COMPILE("CommandWait_{}_{}"), instruction.moduleId, instruction.cmd);
}

// Padding an empty text to width 12 puts twelve spaces between the caption and the time.
std::string Dated(std::string_view caption) { return fmt::format("{}{:12}{}", caption, "", Clock::Now().Format()); }

void RunUserHandler(const std::unordered_map<int, AppFrame::SendHandler>& handlers, Instruction& instruction) {
  const auto found = handlers.find(instruction.cmd);
  // A command that was never registered is passed over without an error.
  if (found != handlers.end()) CallOrThrow(found->second, instruction);
}

/// The body's member "result"; 0 when it has none.
int ResultCode(const Value& body) {
  if (const auto* table = body.As<LuaTable>()) {
    const std::string text = table->Get("result").ToString();
    // An absent "result" reads as empty text here and counts as 0, without going through the
    // number parser.
    return text.empty() ? 0 : NumberText::ToInt32(text);
  }
  if (const auto* table = body.As<Hashtable>()) {
    return table->ContainsKey("result") ? NumberText::ToInt32(table->Get("result").ToString()) : 0;
  }
  // Any other object is read through its described type. A value without a type, or a member
  // without a getter, gives 0.
  const Member* member = body.type() ? body.type()->Find("result") : nullptr;
  return member && member->getter ? member->Get(body).AsInt32() : 0;
}

void LogResultCode(const Instruction& reply) {
  // The code is read only for the log, so an `Error` on the way is logged and the reply still
  // reaches its handler.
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
  // This table decides what counts as a duplicate, so it is filled before anything else changes.
  if (!_sendDic.emplace(cmd, std::move(sendHandler)).second) {
    throw Error(fmt::format("Module {} already has a command with the key {}", _moduleId, cmd));
  }
  _receiveDic[cmd] = std::move(receiveHandler);

  if (!logTxt.empty()) {
    if (!_allTxtList.insert(logTxt).second) throw Error("重复的接口日志！！！： =>" + logTxt);
    // Module 12, command 3 and the text "Login" give "【12_3】Login", which then gets the send or
    // receive prefix.
    const std::string caption = fmt::format("【{}_{}】{}", _moduleId, cmd, logTxt);
    _sendTxtDic[cmd] = std::string(SEND_TF) + caption;
    _receiveTxtDic[cmd] = std::string(RECEIVE_TF) + caption;
  }
  // The base gets no handlers, because the default handlers below run them from this class's own
  // tables.
  CommandBase::RegisterHandler(cmd, nullptr, logTxt, nullptr);
}

void GameCommandBase::DefaultSendHandler(Instruction& instruction) {
  LogManager& log = LogManager::instance();
  if (log.OpenAllLog && _sendTxtDic.contains(instruction.cmd)) log.LogNormal(Dated(_sendTxtDic.at(instruction.cmd)));

  // Module 12 and command 3 give "CommandWait_12_3". Two sends of one command before a reply
  // therefore share a single key.
  std::string key = WaitKey(instruction);
  GameGlobalData::instance().callLuaFun(kWaitingPanel, "Open", true, key, "", instruction.socketClientVO->isShowLoading,
                                        instruction);
  _waitKeyMap.insert(std::move(key));
  RunUserHandler(_sendDic, instruction);
}

void GameCommandBase::DefaultReceiveHandler(Instruction& instruction) {
  const std::string key = WaitKey(instruction);
  GameGlobalData::instance().callLuaFun(kWaitingPanel, "Close", key, instruction.socketClientVO->isShowLoading,
                                        instruction);
  // The key goes before the handler runs, so a handler that sends the same command again keeps its
  // new key.
  _waitKeyMap.erase(key);

  if (LogManager& log = LogManager::instance(); log.OpenAllLog) {
    LogResultCode(instruction);
    if (_receiveTxtDic.contains(instruction.cmd)) {
      log.LogNormal(fmt::format("{} {}{:13}字节长度：{}", instruction.backType ? "【后台消息】" : "",
                                Dated(_receiveTxtDic.at(instruction.cmd)), "", instruction.byteLength));
    }
  }
  // Set before the handler runs, so that it can already read the flag.
  isBackType = instruction.backType;
  RunUserHandler(_receiveDic, instruction);
}

bool GameCommandBase::FlyErrorCode(int result, bool flyTxt, int customMouduleId) {
  // A result of -5 shows its text and returns false, while 5 returns false without any text.
  if (result < 0 && flyTxt) {
    GameGlobalData::instance().callLuaFun(
        "FlyWordManager", "Show", ErrorCodeManager::instance().GetErrorCodeTxt(customMouduleId, _moduleId, result));
  }
  return result == 0;
}

void GameCommandBase::ClearWait() {
  GameGlobalData::instance().callLuaFun(kWaitingPanel, "CloseAll");
  _waitKeyMap.clear();
}

void GameCommandBase::Destroy() { _allTxtList.clear(); }

}  // namespace motte
