#include "host/core/FreedMemory.h"

#include <malloc.h>

namespace motte::inline host {
namespace {

/// The allocator's own ceiling for the size that it serves from the heap once it has seen large blocks freed.
constexpr int kLargestKeptBlock = 32 << 20;
/// Past any heap that this process makes, so only `GiveBack` trims.
constexpr int kNeverTrim = 1 << 30;

bool kept = false;
FreedMemory::TimePoint lastGiveBack;

}  // namespace

void FreedMemory::Keep() {
  // Either setting also turns off the allocator's own moving of the thresholds, so both are set.
  mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
  mallopt(M_TRIM_THRESHOLD, kNeverTrim);
  lastGiveBack = std::chrono::steady_clock::now();
  kept = true;
}

void FreedMemory::GiveBack() { malloc_trim(0); }

bool FreedMemory::GiveBackIfDue(TimePoint now) {
  if (!kept || now - lastGiveBack < kKeptFor) return false;
  lastGiveBack = now;
  GiveBack();
  return true;
}

}  // namespace motte::inline host
