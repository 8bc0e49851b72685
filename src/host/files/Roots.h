#pragma once

#include <string>

namespace motte::inline host {

/// The two folders that a run works in, as absolute paths without a closing "/". They are set before the first frame
/// and before any thread starts.
struct Roots {
  /// The app package, which is only read.
  static inline std::string package;
  /// Where everything that outlives the run is kept.
  static inline std::string persistent;
};

}  // namespace motte::inline host
