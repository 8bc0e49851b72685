/*
 * Registers the frame constants and the byte stream with the type registry, so that scripts can
 * build and read frames with the same big-endian code as the C++ side. The registered names are
 * plain strings and need not match the C++ members.
 */
#include "host/core/Describe.h"
#include "net/wire/ResponseType.h"
#include "net/wire/SocketStream.h"

namespace motte {

void DescribeNetWire(Types& types) {
  // The values are taken from the C++ constants, so a change there carries over. PACKET_HEAD_ID is
  // a signed number with its top bit set and thus negative, which matches what `ReadInt` returns
  // for the same four bytes.
  types.Class<ResponseType>("GameFrameWork.Palmoq.ResponseType")
      .Constant("PACKET_HEAD_ID", ResponseType::PACKET_HEAD_ID)
      .Constant("PACKET_HEAD_ID_LENGTH", ResponseType::PACKET_HEAD_ID_LENGTH)
      .Constant("RESPONSE_CODE_ERROR", ResponseType::RESPONSE_CODE_ERROR)
      .Constant("RESPONSE_CODE_SUCCESS", ResponseType::RESPONSE_CODE_SUCCESS)
      .Constant("RESPONSE_CODE_RESOLVE_ERROR", ResponseType::RESPONSE_CODE_RESOLVE_ERROR)
      .Constant("RESPONSE_CODE_NO_RIGHT", ResponseType::RESPONSE_CODE_NO_RIGHT)
      .Constant("RESPONSE_CODE_AUTH_CODE_ERROR", ResponseType::RESPONSE_CODE_AUTH_CODE_ERROR)
      .Constant("RESPONSE_CODE_SERVER_CLOSED", ResponseType::RESPONSE_CODE_SERVER_CLOSED)
      .Constant("RESPONSE_CODE_TIME_OUT", ResponseType::RESPONSE_CODE_TIME_OUT)
      .Constant("UNKNOWN_CMD", ResponseType::UNKNOWN_CMD)
      .Constant("UNKNOWN_SERVER", ResponseType::UNKNOWN_SERVER)
      .Constant("NETWORK_ERROR", ResponseType::NETWORK_ERROR);

  // The read and write methods are inherited, so their pointers belong to `WireBuffer` although
  // they are named through `SocketStream`. A member pointer carries no default arguments, which is
  // why the 0 for the `length` of `CopyIn` is repeated here. The `position` field has no read-only
  // flag: a script may set it to any number, and the next read or write checks it.
  types.Class<SocketStream>("GameFrameWork.Palmoq.SocketStream")
      .Constructor<>()
      .Method("InitStream", &SocketStream::InitStream)
      .Method("CopyIn", &SocketStream::CopyIn)
      .Defaults(0)
      .Method("GetData", &SocketStream::GetData)
      .Method("ReadShort", &SocketStream::ReadShort)
      .Method("ReadInt", &SocketStream::ReadInt)
      .Method("ReadLong", &SocketStream::ReadLong)
      .Method("ReadFloat", &SocketStream::ReadFloat)
      .Method("ReadDoubld", &SocketStream::ReadDoubld)
      .Method("ReadByte", &SocketStream::ReadByte)
      .Method("ReadSByte", &SocketStream::ReadSByte)
      .Method("ReadBoolean", &SocketStream::ReadBoolean)
      .Method("ReadString", &SocketStream::ReadString)
      .Method("WriteShort", &SocketStream::WriteShort)
      .Method("WriteInt", &SocketStream::WriteInt)
      .Method("WriteLong", &SocketStream::WriteLong)
      .Method("WriteFloat", &SocketStream::WriteFloat)
      .Method("WriteDouble", &SocketStream::WriteDouble)
      .Method("WriteByte", &SocketStream::WriteByte)
      .Method("WriteBoolean", &SocketStream::WriteBoolean)
      .Method("WriteString", &SocketStream::WriteString)
      // A script's byte array is a string, which cannot change, so it gets the reversed one as the result.
      .Method("ArrayReverse",
              [](SocketStream&, Bytes bytes) {
                // `bytes` is this function's own copy, so reversing it in place leaves the
                // caller's data alone. The stream is taken only because the method is called on an
                // instance; its content and position are not touched.
                SocketStream::ArrayReverse(bytes);
                return bytes;
              })
      .Property("srcBuf", &SocketStream::srcBuf)
      .Property("Length", &SocketStream::Length)
      .Field("position", &SocketStream::position);
}

}  // namespace motte
