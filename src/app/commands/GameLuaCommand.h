/*
 * Gives scripts separate names for registering a command and for showing an error under a chosen
 * module id. Both methods only forward, so the base's rules on duplicates and captions apply.
 */
#pragma once

#include "app/commands/GameCommandBase.h"

namespace motte {

/// The module object that scripts make.
class GameLuaCommand : public GameCommandBase {
 public:
  using GameCommandBase::GameCommandBase;

  void LuaRegisterHandler(int cmd, SendHandler receiveHandler, const std::string& logTxt, SendHandler sendHandler) {
    RegisterHandler(cmd, std::move(receiveHandler), logTxt, std::move(sendHandler));
  }
  bool FlyErrorCodeByCustomMid(int result, bool flyTxt, int customMouduleId) {
    return FlyErrorCode(result, flyTxt, customMouduleId);
  }
};

}  // namespace motte
