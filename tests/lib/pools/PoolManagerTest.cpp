/*
 * Returns records to a pool and takes them out again, reading from each record's own log which of
 * its hooks ran.
 */
#include "lib/pools/PoolManager.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

struct Record : PoolData {
  void Init() override { calls += "i"; }
  void Destory() override { calls += "d"; }

  std::string calls;
};

TEST(PoolManagerTest, TheOldestComesBackFirstAndOnlyOnce) {
  PoolManager pools;
  const auto first = pools.GetData<Record>();
  const auto second = pools.GetData<Record>();
  pools.Add(first);
  pools.Add(first);
  pools.Add(New<Record>(), "elsewhere");
  pools.Add(second);
  EXPECT_EQ(pools.GetData<Record>(), first);
  EXPECT_EQ(pools.GetData<Record>(), second);
  // A log of just "i" shows a new record: a pooled one, even the one under "elsewhere", would
  // carry a "d" as well.
  EXPECT_EQ(pools.GetData<Record>()->calls, "i");
  EXPECT_EQ(first->calls, "iddi");

  pools.Add(first);
  pools.ClearPool();
  EXPECT_NE(pools.GetData<Record>(), first);
}

TEST(PoolManagerTest, AKeyHoldsAHundredAndOne) {
  PoolManager pools;
  Ref<Record> last;
  for (int count = 1; count <= 102; ++count) {
    pools.Add(last = New<Record>());
    EXPECT_EQ(last->isRemove(), count == 102);
  }
  pools.ClearPool();
  pools.Add(last);
  // The record went through Add twice, yet its log holds a single "d".
  EXPECT_EQ(last->calls, "d");
  EXPECT_NE(pools.GetData<Record>(), last);
}

}  // namespace
}  // namespace motte::test
