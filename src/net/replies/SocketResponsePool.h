#pragma once

#include "net/replies/RecordPool.h"
#include "net/replies/Response.h"

namespace motte {

class SocketResponsePool : public RecordPool<Response, 51> {
 public:
  static SocketResponsePool& instance() { return Singleton<SocketResponsePool>(); }

  Ref<Response> GetVO() {
    Ref<Response> spare = Take();
    return spare ? spare : New<Response>();
  }
  /// Clears the record, and keeps it if there is room. Main thread only.
  void AddVO(Ref<Response> response) {
    response->Dispose();
    if (HasRoomFor(*response)) Keep(std::move(response));
  }
};

}  // namespace motte
