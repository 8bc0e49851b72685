/*
 * Describes the command layer to the host's type registry, under the names that scripts use. Each
 * class is described after its base, from `CommandBase` down to the class that scripts construct.
 */
#include "app/commands/GameLuaCommand.h"
#include "host/core/Describe.h"

namespace motte {

void DescribeAppCommands(Types& types) {
  // `Defaults` belongs to the method just above it, here `SimpleInstrSend`.
  types.Class<AppFrame>("GameFrameWork.AppFrame")
      .StaticProperty("instance", &AppFrame::instance)
      .Method("InitGame", &AppFrame::InitGame)
      .Method("RegisterSender", &AppFrame::RegisterSender)
      .Method("RegisterReceiver", &AppFrame::RegisterReceiver)
      .Method("SimpleInstrSend", &AppFrame::SimpleInstrSend)
      .Defaults(false, 0)
      .Method("SendSocketInstruction", &AppFrame::SendSocketInstruction);

  types.Class<CommandBase>("GameFrameWork.CommandBase")
      .Constructor<int>()
      .Method("SetCustomDecompress", &CommandBase::SetCustomDecompress)
      .StaticMethod("getCustomDecompress", &CommandBase::getCustomDecompress)
      .StaticMethod("customDecompressMarks", &CommandBase::customDecompressMarks);

  // A member pointer carries no default arguments, so true and 0 repeat those in the declaration
  // of `FlyErrorCode`. A change there has to be made here too.
  types.Class<GameCommandBase, CommandBase>("GameFrameWork.GameCommandBase")
      .Constructor<int>()
      .Constant("SEND_TF", GameCommandBase::SEND_TF)
      .Constant("RECEIVE_TF", GameCommandBase::RECEIVE_TF)
      .Method("FlyErrorCode", &GameCommandBase::FlyErrorCode)
      .Defaults(true, 0)
      .StaticMethod("ClearWait", &GameCommandBase::ClearWait)
      .StaticMethod("Destroy", &GameCommandBase::Destroy);

  // The two defaults stand for `logTxt` and `sendHandler`.
  types.Class<GameLuaCommand, GameCommandBase>("GameFrameWork.GameLuaCommand")
      .Constructor<int>()
      .Method("LuaRegisterHandler", &GameLuaCommand::LuaRegisterHandler)
      .Defaults(nullptr, nullptr)
      .Method("FlyErrorCodeByCustomMid", &GameLuaCommand::FlyErrorCodeByCustomMid);
}

}  // namespace motte
