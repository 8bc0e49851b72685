/*
 * Turns a stream of bytes, split at any point, into responses. Parse appends the new bytes to
 * _received, CutFrame moves one complete frame at a time into _frame, and ReadFrame decodes it
 * into records drawn from the pools. An incomplete frame stays in _received for the next call,
 * while an exception empties both buffers.
 */
#include "net/replies/ReplyParser.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "lib/logging/LogManager.h"
#include "net/replies/CJsonPool.h"
#include "net/replies/SocketResponsePool.h"
#include "net/wire/ResponseType.h"

namespace motte {
namespace {

constexpr int kHeadLength = ResponseType::PACKET_HEAD_ID_LENGTH;
/// The longest frame, with room for the start of the next.
constexpr int kLargestBuffer = ReplyParser::kMaxFrameLength + 2 * SocketByte::kDefaultSize;
/// Buffers that a rare large frame has blown up beyond this are given back.
constexpr int kLargestKeptBuffer = 256 << 10;

bool CarriesBody(int state) {
  return state == ResponseType::RESPONSE_CODE_SUCCESS || state == ResponseType::RESPONSE_CODE_SERVER_CLOSED;
}

}  // namespace

void ReplyParser::Parse(std::string_view bytes, int count, const Sink& sink) {
  _lastDest = _lastCmd = 0;
  try {
    Append(bytes, count);
    while (CutFrame()) sink(ReadFrame());
  } catch (const std::exception&) {
    // Replies already handed to the sink stay delivered; only the buffered bytes are dropped.
    Reset();
    throw;
  }
  _received.DiscardRead();
  if (_received.realLength() == 0 && _received.maxSize() > kLargestKeptBuffer) Reset();
}

void ReplyParser::Reset() {
  _received.Reset();
  _frame.Reset();
}

void ReplyParser::Append(std::string_view bytes, int count) {
  // Doubling keeps a frame that comes in many pieces linear.
  if (count > _received.maxSize() - _received.realLength()) {
    // The min caps the doubled size at kLargestBuffer.
    _received.Reserve(2 * std::min(_received.maxSize(), kLargestBuffer / 2));
  }
  _received.CopyIn(bytes, _received.realLength(), count, 0);
  _received.position = 0;
}

bool ReplyParser::CutFrame() {
  if (_received.remaining() < kHeadLength) return false;
  SkipPastMagic();

  const int length = _received.ReadInt();
  // Checked before waiting for the rest, so that an excessive length is refused at once instead of
  // being collected.
  if (length > kMaxFrameLength) throw Error(fmt::format("A frame of {} bytes is too long", length));
  if (length > _received.remaining()) {
    // Goes back to the magic number, so that the next call reads the whole head again.
    _received.position -= kHeadLength;
    return false;
  }
  _frame.Clear();
  _frame.CopyIn(_received.ReadBytes(length), 0, length, 0);
  _frame.position = 0;
  return true;
}

void ReplyParser::SkipPastMagic() {
  while (_received.ReadInt() != ResponseType::PACKET_HEAD_ID) {
    // Four bytes were read, so going back three tries again one byte further on.
    _received.position -= 3;
    if (_received.remaining() >= kHeadLength) continue;
    constexpr const char* kNoMagic = "读取不到数据头";
    LogManager::instance().LogError(kNoMagic);
    throw Error(kNoMagic);
  }
}

Ref<Response> ReplyParser::ReadFrame() {
  _frame.ReadInt();  // The checksum of a reply is not checked.
  const int sn = _frame.ReadInt();
  const int dest = _frame.ReadInt();
  const int cmd = _frame.ReadInt();
  const uint8_t flag = _frame.ReadByte();
  const int8_t state = _frame.ReadSByte();
  const double requestServerTime = _frame.ReadDouble();
  const double serverDoTime = _frame.ReadDouble();
  const bool isCompressed = _frame.ReadBoolean();
  const int bodyLength = _frame.ReadInt();
  // Set before the body is inflated, so that they still name this frame if that throws.
  _lastDest = dest;
  _lastCmd = cmd;

  Ref<Response> response = SocketResponsePool::instance().GetVO();
  response->dest = dest;
  response->cmd = cmd;
  response->sn = sn;
  response->stateCode = state;
  if (!CarriesBody(state)) return response;

  Ref<CJsonVO> body;
  // When this test fails, as for a length of 0 or one beyond the frame's end, the instruction is
  // still made, with an empty body.
  if (flag == 0 && bodyLength >= 1 && bodyLength <= _frame.remaining()) {
    body = CJsonPool::instance().GetVO(dest, cmd, bodyLength);
    body->SetBytes(_frame, bodyLength);
    if (isCompressed) body->Inflate();
  }
  response->instruction = New<Instruction>(dest, cmd, body, InstructionType::TYPE_RESIVE);
  response->instruction->requestServerTime = requestServerTime;
  response->instruction->serverDoTime = serverDoTime;
  return response;
}

}  // namespace motte
