#pragma once

#include <chrono>

namespace motte::inline host {

/// What becomes of the memory that the process frees. Left to itself, the allocator gives freed memory back to the
/// system as soon as enough of it has gathered, so a large structure that is made again after it was freed (the tree
/// of the next long reply, say) has every page faulted in afresh, and its cost grows faster than its size. Kept, freed
/// memory is reused at once, and goes back to the system once it has had time to be reused. Main thread only.
class FreedMemory {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  /// The longest that freed memory stays with the process while frames run.
  static constexpr std::chrono::seconds kKeptFor{2};

  /// For the rest of the process: freed memory stays until `GiveBack`. Blocks larger than 32 MB still come from the
  /// system and go back to it on their own.
  static void Keep();
  /// Gives the system every page that is free now.
  static void GiveBack();
  /// `GiveBack`, when `kKeptFor` has passed since it last ran. The frame loop calls it. True when it ran.
  static bool GiveBackIfDue(TimePoint now = std::chrono::steady_clock::now());
};

}  // namespace motte::inline host
