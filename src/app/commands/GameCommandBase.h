#pragma once

#include <unordered_set>

#include "app/commands/CommandBase.h"

namespace motte {

/// A module whose requests open the scripts' waiting panel, and whose replies close it. Both are logged under the
/// command's caption while `LogManager::OpenAllLog` is on.
class GameCommandBase : public CommandBase {
 public:
  static constexpr std::string_view SEND_TF = "【发送】";
  static constexpr std::string_view RECEIVE_TF = "【接收】";

  using CommandBase::CommandBase;

  /// Throws `Error` for a command that this object already has, and for a caption that any module has used.
  void RegisterHandler(int cmd, SendHandler receiveHandler, const std::string& logTxt,
                       SendHandler sendHandler) override;
  void DefaultSendHandler(Instruction& instruction) override;
  void DefaultReceiveHandler(Instruction& instruction) override;

  /// Shows the text of a negative result code as a flying word. True for the result 0.
  virtual bool FlyErrorCode(int result, bool flyTxt = true, int customMouduleId = 0);

  /// Closes every waiting panel.
  static void ClearWait();
  /// Forgets the captions, so that a restarted game can register them again.
  static void Destroy();

  /// The `backType` of the last reply.
  bool isBackType = false;

 private:
  /// The captions of all modules.
  static inline std::unordered_set<std::string> _allTxtList;
  /// The waiting panels that are open.
  static inline std::unordered_set<std::string> _waitKeyMap;

  // By command.
  std::unordered_map<int, SendHandler> _sendDic, _receiveDic;
  std::unordered_map<int, std::string> _sendTxtDic, _receiveTxtDic;
};

}  // namespace motte
