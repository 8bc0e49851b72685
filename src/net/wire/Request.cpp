/*
 * Serialises a command into one binary frame: magic, length and checksum, then the numbers, a zero
 * byte, the body length and the JSON body. The part behind the checksum is written first, because
 * the checksum is computed over it.
 */
#include "net/wire/Request.h"

#include <utility>

#include "host/core/Error.h"
#include "lib/convert/SamePropertyObjectUtil.h"
#include "net/wire/HashAlgorithms.h"
#include "net/wire/ResponseType.h"

namespace motte {
namespace {

constexpr int kChecksumOffset = ResponseType::PACKET_HEAD_ID_LENGTH;
constexpr int kCheckedOffset = kChecksumOffset + 4;
// 12 bytes up to the checksum's end, then three integers, one byte and the body length: 12 + 12 +
// 1 + 4 = 29.
constexpr int kBodyOffset = 29;

}  // namespace

Ref<SocketStream> Request::ToFrame() const {
  const std::string body = value.isNone() ? "" : SamePropertyObjectUtil::CopyObjToJson(value)->ToString();
  if (!std::in_range<int>(kBodyOffset + body.size())) throw Error("The request is too long for a frame");
  const auto bodyLength = static_cast<int>(body.size());

  auto frame = New<SocketStream>();
  frame->InitStream(kBodyOffset + bodyLength);
  frame->position = kCheckedOffset;
  frame->WriteInt(sn);
  frame->WriteInt(dest);
  frame->WriteInt(cmd);
  frame->WriteByte(0);
  frame->WriteInt(bodyLength);
  frame->WriteString(body);

  frame->position = 0;
  frame->WriteInt(ResponseType::PACKET_HEAD_ID);
  // Counts what follows the length field: a body of 10 bytes makes a frame of 39 and a length of
  // 31.
  frame->WriteInt(frame->Length() - kChecksumOffset);
  frame->WriteInt(HashAlgorithms::fnvHash(frame->content().substr(kCheckedOffset)));
  return frame;
}

}  // namespace motte
