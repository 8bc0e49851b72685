/*
 * Takes a bounded queue through its states in one pass, with its printed complaints captured on
 * the side: taking from an empty queue yields 0 and a line of text, and adding to a full one drops
 * the item.
 */
#include "lib/collections/CSeqQueue.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(CSeqQueueTest, FillsWrapsAndEmpties) {
  internal::CaptureStdout();
  CSeqQueue<int> queue(3);
  EXPECT_EQ(queue.DeQueue(), 0);
  for (const int item : {1, 2, 3, 4}) queue.EnQueue(item);
  EXPECT_EQ(queue.GetLength(), 3);
  EXPECT_EQ(queue.DeQueue(), 1);
  EXPECT_TRUE(queue.IsFull());

  EXPECT_EQ(queue.DeQueue(), 2);
  queue.EnQueue(5);
  EXPECT_EQ(queue.GetLength(), 2);
  EXPECT_EQ(queue.GetFront(), 3);
  EXPECT_EQ(queue.DeQueue(), 3);
  EXPECT_EQ(queue.DeQueue(), 5);
  EXPECT_TRUE(queue.IsEmpty());

  CSeqQueue<int>().EnQueue(1);
  EXPECT_EQ(internal::GetCapturedStdout(), "Queue is Empty !\nQueue is Full !\nQueue is Full !\n");
}

}  // namespace
}  // namespace motte::test
