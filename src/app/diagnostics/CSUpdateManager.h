#pragma once

#include "host/core/Object.h"

namespace motte {

/// A singleton that scripts may name. It has no members.
class CSUpdateManager : public Object {
 public:
  static CSUpdateManager& instance() { return Singleton<CSUpdateManager>(); }
};

}  // namespace motte
