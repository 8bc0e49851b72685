#pragma once

#include "host/core/Object.h"

namespace motte {

/// The scripts' way to the resource server. Main thread only.
class ResManager : public Object {
 public:
  static ResManager& instance() { return Singleton<ResManager>(); }

  /// The server's base address, ending in "/". On-demand downloads use it too.
  std::string resIPAddress;
};

}  // namespace motte
