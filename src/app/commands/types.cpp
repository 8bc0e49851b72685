#include "app/commands/Destination.h"
#include "app/commands/GameLuaCommand.h"
#include "host/core/Describe.h"

namespace motte {
namespace {

void DescribeMessage(Types& types) {
  types.Class<Instruction>("GameFrameWork.Instruction")
      .Constructor<int, int, Value, std::string_view, double, Value, bool, int, std::string>()
      .Defaults(0, 0, nullptr, InstructionType::TYPE_SEND, 0.0, nullptr, false, -1, "")
      .Field("moduleId", &Instruction::moduleId)
      .Field("cmd", &Instruction::cmd)
      .Field("type", &Instruction::type)
      .Field("sysTime", &Instruction::sysTime)
      .Field("sended", &Instruction::sended)
      .Field("serverData", &Instruction::serverData)
      .Field("socketClientVO", &Instruction::socketClientVO)
      .Field("socketName", &Instruction::socketName)
      .Field("requestServerTime", &Instruction::requestServerTime)
      .Field("requestSeverTime", &Instruction::requestServerTime)  // Scripts spell it both ways.
      .Field("serverDoTime", &Instruction::serverDoTime)
      .Field("backType", &Instruction::backType)
      .Field("byteLength", &Instruction::byteLength)
      .Property("clientData", &Instruction::clientData, &Instruction::SetClientData)
      .Property("clientSendTime", &Instruction::clientSendTime, &Instruction::SetClientSendTime);

  types.Class<InstructionType>("GameFrameWork.InstructionType")
      .Constant("TYPE_SEND", InstructionType::TYPE_SEND)
      .Constant("TYPE_RESIVE", InstructionType::TYPE_RESIVE);

  types.Class<Destination>("GameFrameWork.Destination").Constant("SERVER", Destination::SERVER);
}

}  // namespace

void DescribeAppCommands(Types& types) {
  DescribeMessage(types);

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

  types.Class<GameCommandBase, CommandBase>("GameFrameWork.GameCommandBase")
      .Constructor<int>()
      .Constant("SEND_TF", GameCommandBase::SEND_TF)
      .Constant("RECEIVE_TF", GameCommandBase::RECEIVE_TF)
      .Method("FlyErrorCode", &GameCommandBase::FlyErrorCode)
      .Defaults(true, 0)
      .StaticMethod("ClearWait", &GameCommandBase::ClearWait)
      .StaticMethod("Destroy", &GameCommandBase::Destroy);

  types.Class<GameLuaCommand, GameCommandBase>("GameFrameWork.GameLuaCommand")
      .Constructor<int>()
      .Method("LuaRegisterHandler", &GameLuaCommand::LuaRegisterHandler)
      .Defaults(nullptr, nullptr)
      .Method("FlyErrorCodeByCustomMid", &GameLuaCommand::FlyErrorCodeByCustomMid);
}

}  // namespace motte
