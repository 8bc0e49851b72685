/*
 * Replaces the global `operator new` and `operator delete` with malloc and free, and counts the
 * calls of `new` on each thread separately.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local constinit int64_t count = 0;

}  // namespace

int64_t motte::bench::AllocationCount() { return count; }

void* operator new(size_t size) {
  ++count;
  void* memory = std::malloc(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
