/*
 * Holds three numbers about a king, zero until filled, and copies them into a hash table on
 * request.
 */
#pragma once

#include "host/core/Hashtable.h"

namespace motte {

class KingInfo : public Object {
 public:
  Ref<Hashtable> getMap() const {
    return Hashtable::Of({{"kingTitle", kingTitle}, {"kingServer", kingServer}, {"kingExpireTime", kingExpireTime}});
  }

  int32_t kingTitle = 0;
  int32_t kingServer = 0;
  int64_t kingExpireTime = 0;
};

}  // namespace motte
