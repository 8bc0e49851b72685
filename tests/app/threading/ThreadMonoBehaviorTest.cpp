/*
 * Checks how behaviours share one worker thread and how WorkerLock cooperates with stopping it.
 * CustomUpdate queues a behaviour's step, and StaticUpdate does this for the behaviours in a
 * frame's pass, then waits for the worker at the end. Steps record their names in a synchronized
 * queue, which the main thread reads after StepsReach has seen enough of them. The fixture stops
 * the worker when a test ends.
 */
#include <semaphore>

#include "app/threading/ThreadMonoBehavior.h"
#include "app/threading/WorkerLock.h"
#include "host/core/SyncQueue.h"
#include "host/core/Thread.h"
#include "host/scene/SceneObject.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class SharedWorkerTest : public Test {
 protected:
  // The destructor body runs before the members are destroyed, so no step can still be using steps
  // or gate when they go.
  ~SharedWorkerTest() override { ThreadMonoBehavior::DestroyThread(); }

  /// With `blocks`, each step waits for `gate` before it ends.
  Handle<ThreadMonoBehavior> Make(std::string name, bool blocks = false) {
    const auto behaviour = SceneObject::Create()->AddComponent<ThreadMonoBehavior>();
    // The step runs after Make has returned, so name and blocks are copied. The pointer does not
    // keep the behaviour alive; the check after the gate relies on it outliving its running step.
    behaviour->SetUpdateFun([this, name, blocks, self = behaviour.get()](float, float) {
      // Throws before recording, so a failing step shows only in the log.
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
  // Two passes give two failures, and each failure writes this phrase twice.
  EXPECT_EQ(log.Count("ThreadMonoBehavior异常："), 4);
}

TEST_F(SharedWorkerTest, AMainThreadStepThatFailsStopsAlone) {
  class Failing : public ThreadMonoBehavior {
   public:
    // Throws on the main thread inside the pass, before anything is queued; "b" must still get its
    // turn.
    void CustomUpdate() override { throw Error("the main-thread step broke"); }
  };
  const LogCapture log;
  Make("a");
  SceneObject::Create()->AddComponent<Failing>();
  Make("b");
  EXPECT_NO_THROW(ThreadMonoBehavior::StaticUpdate());
  ASSERT_TRUE(StepsReach(2));
  EXPECT_THAT(steps.TakeAll(), ElementsAre("a", "b"));
  EXPECT_THAT(log.text(), HasSubstr("the main-thread step broke"));
}

TEST_F(SharedWorkerTest, TheWorkerEndsWhenIdleAndQueuingStartsAnother) {
  const auto behaviour = Make("a");
  behaviour->SetEnabled(false);
  // With its one behaviour disabled nothing more is queued, and the worker ends by itself.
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
  // The first step is now blocked at the gate, with b, doomed and b queued behind it. The
  // behaviour must last until that step ends, while its second step is dropped, so one release is
  // enough.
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
  // Cleared after the stop, so any late "a" would appear beside "b". Queuing "b" also shows that a
  // stop is not final.
  steps.Clear();
  Make("b")->CustomUpdate();
  ASSERT_TRUE(StepsReach(1));
  EXPECT_THAT(steps.TakeAll(), ElementsAre("b"));
}

TEST_F(SharedWorkerTest, ASteppedFrameEndsOnlyOnceItsWorkerStepsHaveRun) {
  std::atomic<int> done = 0;
  for (int i = 0; i < 20; ++i) {
    SceneObject::Create()->AddComponent<ThreadMonoBehavior>()->SetUpdateFun([&done](float, float) {
      // Slows the steps down, so a frame that did not wait for all twenty would find done behind
      // 20 * frame.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      ++done;
    });
  }
  for (int frame = 1; frame <= 5; ++frame) {
    ThreadMonoBehavior::StaticUpdate();
    EXPECT_EQ(done, 20 * frame);
  }
}

TEST_F(SharedWorkerTest, AStepQueuedByTheFramesPassRunsOnlyOnceThePassIsOver) {
  std::atomic<int> mainSteps = 0;
  SyncQueue<int> seen;
  class Probe : public ThreadMonoBehavior {
   public:
    std::atomic<int>* mainSteps = nullptr;
    void CustomUpdate() override {
      ++*mainSteps;
      ThreadMonoBehavior::CustomUpdate();
      // Time for a worker that was handed the step at once to run it.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  for (int i = 0; i < 5; ++i) {
    const Handle<Probe> probe = SceneObject::Create()->AddComponent<Probe>();
    probe->mainSteps = &mainSteps;
    // Records how many main-thread steps had run when the worker got here. With five probes that
    // is 5 for the whole first frame and 10 for the second; a step run as soon as it was queued
    // could see less.
    probe->SetUpdateFun([&](float, float) { seen.Push(mainSteps); });
  }
  for (int frame = 0; frame < 3; ++frame) ThreadMonoBehavior::StaticUpdate();
  EXPECT_THAT(seen.TakeAll(), ElementsAre(5, 5, 5, 5, 5, 10, 10, 10, 10, 10, 15, 15, 15, 15, 15));
}

TEST_F(SharedWorkerTest, AWorkerStoppedFromOutsideIsNotWaitedForAndTheNextStepStartsAnother) {
  Make("a");
  ThreadMonoBehavior::StaticUpdate();
  ASSERT_TRUE(StepsReach(1));
  // The stopped worker will run nothing more, so the next pass must not hang on it and has to
  // start another.
  Thread::StopAll();
  ThreadMonoBehavior::StaticUpdate();
  ASSERT_TRUE(StepsReach(2));
  EXPECT_THAT(steps.TakeAll(), ElementsAre("a", "a"));
}

TEST(WorkerLockTest, TheHolderMayTakeItAgainAndAStopCutsAWaitShort) {
  WorkerLock lock;
  EXPECT_FALSE(WorkerLock::anyHeldHere());
  ASSERT_TRUE(lock.Lock());
  ASSERT_TRUE(lock.Lock());
  EXPECT_TRUE(lock.isHeldHere());
  EXPECT_TRUE(WorkerLock::anyHeldHere());

  // -1 while the other thread is still waiting, 1 once it has the lock, 0 if the stop ended its
  // wait.
  std::atomic<int> outcome = -1;
  std::stop_source stop;
  std::thread other([&] {
    outcome = lock.Lock(stop.get_token()) ? 1 : 0;
    if (outcome == 1) lock.Unlock();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(outcome, -1);
  stop.request_stop();
  other.join();
  EXPECT_EQ(outcome, 0);

  // Two locks need two unlocks: after this one the lock is still held.
  lock.Unlock();
  EXPECT_TRUE(lock.isHeldHere());
  lock.Unlock();
  EXPECT_FALSE(WorkerLock::anyHeldHere());
  std::thread taker([&] {
    outcome = lock.Lock() ? 1 : 0;
    lock.Unlock();
  });
  taker.join();
  EXPECT_EQ(outcome, 1);
}

TEST_F(SharedWorkerTest, StoppingTheWorkerWhileHoldingTheLockItWaitsForDoesNotDeadlock) {
  WorkerLock lock;
  std::binary_semaphore started{0};
  std::atomic<int> outcome = -1;
  const auto behaviour = SceneObject::Create()->AddComponent<ThreadMonoBehavior>();
  behaviour->SetUpdateFun([&](float, float) {
    started.release();
    outcome = lock.Lock(ThreadMonoBehavior::workerStopToken()) ? 1 : 0;
    if (outcome == 1) lock.Unlock();
  });
  ASSERT_TRUE(lock.Lock());
  behaviour->CustomUpdate();
  // Makes sure the step has begun before the stop, with this thread holding the lock it wants.
  started.acquire();
  // The frame's fence does not wait for the worker while this thread holds what the worker waits for.
  ThreadMonoBehavior::StaticUpdate();
  // Requests the stop that ends the step's wait, so the worker can finish although the lock is
  // still held; outcome becomes 0.
  ThreadMonoBehavior::DestroyThread();
  lock.Unlock();
  EXPECT_EQ(outcome, 0);
  // With the worker gone, the token given to this thread can never signal a stop.
  EXPECT_FALSE(ThreadMonoBehavior::workerStopToken().stop_possible());
}

}  // namespace
}  // namespace motte::test
