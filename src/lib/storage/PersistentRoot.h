#pragma once

#include <string>
#include <string_view>

namespace motte {

/// The folder that holds what the game keeps between runs: the downloaded resources, the local store and the logs.
/// It starts as the device's persistent folder, and the scripts may move it. Main thread only.
class PersistentRoot {
 public:
  static std::string& path();
  /// `relative` under the root. Throws `Error`, and warns, for a path that leaves it.
  static std::string Of(std::string_view relative);
};

}  // namespace motte
