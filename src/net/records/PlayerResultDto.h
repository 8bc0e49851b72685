#pragma once

#include "net/records/PlayerDto.h"

namespace motte {

/// A reply that carries a player.
class PlayerResultDto : public Object {
 public:
  Ref<Hashtable> getMap(const Value& /*obj*/ = {}) const {
    return Hashtable::Of({{"result", result}, {"content", content->getMap()}});
  }
  Ref<Hashtable> GetUnSerializable() const { return getMap(); }

  int32_t result = 0;
  Ref<PlayerDto> content = New<PlayerDto>();
};

}  // namespace motte
