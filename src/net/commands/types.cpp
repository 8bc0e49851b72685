/*
 * Registers the message type of the command layer and its constants with the script host. Scripts
 * build an `Instruction` to send and read the same type as a reply, so its fields are open in both
 * directions.
 */
#include "host/core/Describe.h"
#include "net/commands/Destination.h"
#include "net/commands/Instruction.h"

namespace motte {

void DescribeNetCommands(Types& types) {
  // The defaults repeat those of the C++ constructor and have to change together with them. A
  // script that gives only a module and a command gets type "0" and a duration of -1, which means
  // that the answer is awaited. `clientData` and `clientSendTime` reach through `socketClientVO`,
  // so that field must hold an object when they are used.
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

  // Both are texts, and Lua does not hold "1" equal to the number 1.
  types.Class<InstructionType>("GameFrameWork.InstructionType")
      .Constant("TYPE_SEND", InstructionType::TYPE_SEND)
      .Constant("TYPE_RESIVE", InstructionType::TYPE_RESIVE);

  types.Class<Destination>("GameFrameWork.Destination").Constant("SERVER", Destination::SERVER);
}

}  // namespace motte
