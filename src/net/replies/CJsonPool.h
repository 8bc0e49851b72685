#pragma once

#include "net/replies/CJsonVO.h"
#include "net/replies/RecordPool.h"

namespace motte {

class CJsonPool : public RecordPool<CJsonVO, 21> {
 public:
  static CJsonPool& instance() { return Singleton<CJsonPool>(); }

  /// A body too long for an ordinary buffer gets a new record.
  Ref<CJsonVO> GetVO(int dest, int cmd, int length) {
    Ref<CJsonVO> spare = length <= CJsonVO::kBufferSize ? Take() : nullptr;
    if (!spare) return New<CJsonVO>(dest, cmd, length);
    spare->Init(dest, cmd, length);
    return spare;
  }
  /// Keeps the record without its value, if there is room, and with its buffer unless a rare large body blew that up.
  /// Main thread only.
  void AddVO(Ref<CJsonVO> body) {
    body->value = {};
    const bool isOversized = body->bytes && body->bytes->capacity() > CJsonVO::kBufferSize;
    if (!HasRoomFor(*body) || isOversized) body->Dispose();
    if (HasRoomFor(*body)) Keep(std::move(body));
  }
};

}  // namespace motte
