#pragma once

#include <cstdint>

namespace motte::bench {

/// How often this thread has called `operator new`.
int64_t AllocationCount();

}  // namespace motte::bench
