#pragma once

#include "host/core/List.h"

namespace motte {

/// The result of one echo probe.
class PingVO : public Object {
 public:
  static constexpr int kLost = -1;

  void Init() {
    ip.clear();
    time = 0;
  }
  std::string ToUploadString() const { return std::to_string(time); }
  bool isPingOut() const { return time == kLost; }

  std::string ip;
  /// In milliseconds, or `kLost`.
  int time = 0;
};

using PingList = List<Ref<PingVO>>;

}  // namespace motte
