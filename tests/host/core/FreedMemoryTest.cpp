/*
 * Checks that freed memory stays with the process until its keeping time has passed and is then
 * handed back once. The test fills the heap with small blocks, frees them and compares the heap's
 * size at each stage. The clock times it passes on are all computed from one start, so it need not
 * wait.
 */
#include <malloc.h>

#include <memory>
#include <vector>

#include "host/core/FreedMemory.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

constexpr size_t kMegabyte = 1 << 20;

/// Bytes that the heap holds from the system.
size_t HeapSize() { return mallinfo2().arena; }

/// Like a document tree: many small blocks, each written to.
std::vector<std::unique_ptr<char[]>> SmallBlocks(size_t total) {
  // Blocks this small come from the heap itself; one large block would be mapped apart and be
  // missing from `arena`.
  constexpr size_t kBlock = 256;
  std::vector<std::unique_ptr<char[]>> blocks(total / kBlock);
  for (auto& block : blocks) block = std::make_unique<char[]>(kBlock);
  return blocks;
}

TEST(FreedMemoryTest, FreedPagesStayUntilTheirTimeHasPassed) {
  FreedMemory::Keep();
  const auto start = std::chrono::steady_clock::now();
  const size_t before = HeapSize();
  auto blocks = SmallBlocks(64 * kMegabyte);
  if (HeapSize() < before + 64 * kMegabyte) GTEST_SKIP() << "The process has an allocator of its own";
  blocks.clear();
  blocks.shrink_to_fit();

  EXPECT_GE(HeapSize(), before + 64 * kMegabyte);
  // Taken again, the same pages serve.
  blocks = SmallBlocks(64 * kMegabyte);
  EXPECT_LT(HeapSize(), before + 72 * kMegabyte);
  blocks.clear();
  blocks.shrink_to_fit();

  EXPECT_FALSE(FreedMemory::GiveBackIfDue(start + FreedMemory::kKeptFor / 2));
  EXPECT_GE(HeapSize(), before + 64 * kMegabyte);
  EXPECT_TRUE(FreedMemory::GiveBackIfDue(start + FreedMemory::kKeptFor));
  EXPECT_LT(HeapSize(), before + 8 * kMegabyte);
  // Only half a period after the last return, so nothing is due again.
  EXPECT_FALSE(FreedMemory::GiveBackIfDue(start + FreedMemory::kKeptFor * 3 / 2));
}

}  // namespace
}  // namespace motte::test
