#include <semaphore>

#include "app/threading/ThreadMonoBehavior.h"
#include "host/core/SyncQueue.h"
#include "host/core/Thread.h"
#include "host/scene/SceneObject.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class SharedWorkerTest : public Test {
 protected:
  ~SharedWorkerTest() override { ThreadMonoBehavior::DestroyThread(); }

  /// With `blocks`, each step waits for `gate` before it ends.
  Handle<ThreadMonoBehavior> Make(std::string name, bool blocks = false) {
    const auto behaviour = SceneObject::Create()->AddComponent<ThreadMonoBehavior>();
    behaviour->SetUpdateFun([this, name, blocks, self = behaviour.get()](float, float) {
      if (name == "failing") throw Error("broken");
      steps.Push(MainThread::IsCurrent() ? "on the main thread" : name);
      if (blocks) gate.acquire();
      EXPECT_TRUE(self->isSceneOwned());
    });
    return behaviour;
  }
  bool StepsReach(size_t count) {
    return WaitUntil([&] { return steps.size() >= count; });
  }

  SyncQueue<std::string> steps;
  std::counting_semaphore<> gate{0};
};

TEST_F(SharedWorkerTest, StepsRunInOrderAndAFailureIsOnlyLogged) {
  const LogCapture log;
  Make("a");
  Make("failing");
  Make("b");
  ThreadMonoBehavior::StaticUpdate();
  ThreadMonoBehavior::StaticUpdate();
  ASSERT_TRUE(StepsReach(4));
  EXPECT_THAT(steps.TakeAll(), ElementsAre("a", "b", "a", "b"));
  EXPECT_EQ(log.Count("ThreadMonoBehavior异常："), 4);
}

TEST_F(SharedWorkerTest, TheWorkerEndsWhenIdleAndQueuingStartsAnother) {
  const auto behaviour = Make("a");
  behaviour->SetEnabled(false);
  ASSERT_TRUE(WaitUntil([] { return !ThreadMonoBehavior::isThreadRun(); }));
  behaviour->SetEnabled(true);
  ThreadMonoBehavior::StaticUpdate();
  EXPECT_TRUE(StepsReach(1));
}

TEST_F(SharedWorkerTest, ABehaviourOutlivesItsRunningStepAndItsQueuedOnesAreDropped) {
  const auto doomed = Make("doomed", true);
  const auto other = Make("b");
  // Queued one by one, outside a frame's pass, whose fence would wait for the blocked step.
  for (int frame = 0; frame < 2; ++frame) {
    doomed->CustomUpdate();
    other->CustomUpdate();
  }
  ASSERT_TRUE(StepsReach(1));
  doomed->sceneObject().Destroy();
  RunFrames();
  gate.release();
  ASSERT_TRUE(StepsReach(3));
  EXPECT_THAT(steps.TakeAll(), ElementsAre("doomed", "b", "b"));
}

TEST_F(SharedWorkerTest, NoStepRunsAfterDestroyThread) {
  Make("a");
  for (int frame = 0; frame < 1000; ++frame) ThreadMonoBehavior::StaticUpdate();
  ThreadMonoBehavior::DestroyThread();
  steps.Clear();
  Make("b")->CustomUpdate();
  ASSERT_TRUE(StepsReach(1));
  EXPECT_THAT(steps.TakeAll(), ElementsAre("b"));
}

}  // namespace
}  // namespace motte::test
