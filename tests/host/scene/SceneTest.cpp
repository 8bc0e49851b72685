/*
 * Checks the scene layer by letting it run and reading back a log of what it did. Probe components
 * note every hook in the shared list calls, routines add notes of their own, and a test compares
 * the text that TakeCalls returns and empties. The list belongs to the whole process, so the
 * fixture clears it before each test and destroys all objects afterwards. Transforms and the clock
 * are checked by their values instead. The two shutdown tests run in child processes, whose exit
 * code and error output are matched.
 */
#include <unistd.h>

#include <cstdio>

#include "host/core/Describe.h"
#include "host/core/Text.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/Scenes.h"
#include "host/scene/TreeDepth.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

std::vector<std::string> calls;

// Leaves the list empty, so each comparison covers only what happened since the last take. Tests
// also call it for that effect alone, to drop the hooks of their own setup.
std::string TakeCalls() { return Text::Join(std::exchange(calls, {}), " "); }

// A plain object outside the scene tree. Its handle shows whether a copy redirects references
// inside nested objects, and next makes chains of any length that a copy has to follow.
struct Link : Object {
  Handle<Component> target;
  Ref<Link> next;
};

/// Notes every hook as "object.hook", and runs what the test gave it for that hook.
class Probe : public Component {
 public:
  void Ping() { Note("ping"); }
  void Echo(int number) { Note(std::to_string(number)); }

  std::map<std::string, std::function<void()>> reactions;
  std::vector<Handle<SceneObject>> objects;
  Ref<List<Ref<Link>>> links = New<List<Ref<Link>>>();
  // Only stored is described with kStored. The copy test sets both to 7 and expects 7 and 0 in the
  // copy.
  int stored = 0, transient = 0;

 private:
  // The hook is noted before its reaction runs, so a reaction that throws or destroys this very
  // object still leaves its entry. The contains check comes first because indexing a missing key
  // would insert an empty function, and calling that throws.
  void Note(const std::string& hook) {
    calls.push_back(sceneObject().name + "." + hook);
    if (reactions.contains(hook)) reactions[hook]();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }
};

class SceneTest : public Test {
 protected:
  SceneTest() {
    // Types are described for the whole process.
    [[maybe_unused]] static const bool described = [] {
      Types& types = Types::instance();
      types.Class<Link>("Link").Field("target", &Link::target, kStored).Field("next", &Link::next, kStored);
      types.Class<Probe, Component>("Probe")
          .Method("Ping", &Probe::Ping, kNative)
          .Method("Echo", &Probe::Echo, kNative)
          .Field("objects", &Probe::objects, kStored)
          .Field("links", &Probe::links, kStored)
          .Field("stored", &Probe::stored, kStored)
          .Field("transient", &Probe::transient);
      return true;
    }();
    // The previous test's destructor destroys its remaining probes, and their disable and destroy
    // hooks land in the list after that test has finished looking. They must not leak into this
    // one.
    calls.clear();
  }
  ~SceneTest() override { Scenes::DestroyAll(); }

  // Without a parent the object becomes a root. On an active object AddComponent runs the create
  // and enable hooks before it returns, so a reaction to either has to be set on a dormant or
  // inactive object.
  static Handle<Probe> Make(std::string name, const Handle<Probe>& parent = {}) {
    return SceneObject::Create(std::move(name), parent ? &parent->transform() : nullptr)->AddComponent<Probe>();
  }
  /// A frame without a fixed step.
  static void Tick() { RunFrames(1, 0); }
};

TEST_F(SceneTest, HooksComeInTheDocumentedOrder) {
  const auto a = Make("a");
  const auto b = Make("b", a);
  EXPECT_EQ(TakeCalls(), "a.create a.enable b.create b.enable");
  // A frame of 0.04 seconds holds two fixed steps, and each step visits both probes before the
  // next begins: a b, then a b again. The first-frame hooks come before them.
  RunFrames(1, 0.04);
  EXPECT_EQ(TakeCalls(), "a.first b.first a.fixed b.fixed a.fixed b.fixed a.frame b.frame a.late b.late");

  // Turning a off and on moves it to the end of the order, so b now precedes it in both frame
  // stages. The first-frame hook does not come a second time.
  a->SetEnabled(false);
  a->SetEnabled(true);
  // Destroy leaves the tree alive until the end of the frame: b still tests true below, and both
  // probes take part in one more frame. Then the whole tree is disabled before the first destroy
  // hook runs.
  a->sceneObject().Destroy();
  EXPECT_TRUE(b);
  Tick();
  EXPECT_EQ(TakeCalls(), "a.disable a.enable b.frame a.frame b.late a.late a.disable b.disable a.destroy b.destroy");
  EXPECT_FALSE(a || b);
}

TEST_F(SceneTest, AnInactiveObjectIsCreatedWhenItWakes) {
  const auto a = Make("a");
  a->sceneObject().SetActive(false);
  // Under an inactive parent neither probe gets a hook yet, and Find does not see b. When a wakes,
  // b is created but not enabled, because its own switch is off. The object destroyed before
  // waking gets no hook at all, not even destroy.
  const auto b = Make("b", a);
  b->SetEnabled(false);
  Make("never", a)->sceneObject().DestroyNow();
  EXPECT_FALSE(SceneObject::Find("b"));
  a->sceneObject().SetActive(true);
  EXPECT_EQ(TakeCalls(), "a.create a.enable a.disable a.enable b.create");
}

TEST_F(SceneTest, HooksMayFailAndMayChangeTheScene) {
  const LogCapture log;
  const auto a = Make("a");
  const auto b = Make("b", a);
  Make("c");
  Tick();
  // While a is inside its frame hook, its child b is destroyed at once, b's destroy hook destroys
  // a itself, and then the hook throws. The frame has to go on to c after all that.
  a->reactions["frame"] = [&] {
    Make("new");
    b->sceneObject().DestroyNow();
    throw Error("broken");
  };
  b->reactions["destroy"] = [&] { a->sceneObject().DestroyNow(); };
  TakeCalls();
  Tick();
  // The object made during the frame stage gets no frame hook in this frame, but it joins the late
  // stage, with its first-frame hook just before that.
  EXPECT_EQ(TakeCalls(),
            "a.frame new.create new.enable b.disable b.destroy a.disable a.destroy c.frame new.first c.late new.late");
  EXPECT_EQ(log.Count("broken"), 1);
}

TEST_F(SceneTest, ACopyLeadsInnerReferencesToItsOwnParts) {
  const auto outside = SceneObject::Create("outside");
  // A dormant object runs no hooks, neither its own nor those of children made under it, so the
  // original can be filled in silence. Its copy is active and runs them at once.
  const auto original = SceneObject::CreateDormant("t")->AddComponent<Probe>();
  const auto child = Make("child", original);
  // One reference points into the copied tree and one out of it. In the copy the first must lead
  // to the copied child, while the second stays with the same outside object.
  original->objects = {child->sceneObject(), outside};
  original->links->items = {New<Link>()};
  original->links->items[0]->target = child;
  original->stored = original->transient = 7;
  EXPECT_EQ(TakeCalls(), "");

  const auto copy = SceneObject::Instantiate(original->sceneObject())->GetComponent<Probe>();
  const Handle<SceneObject> childCopy = SceneObject::Find("/t(Clone)/child");
  ASSERT_TRUE(childCopy);
  EXPECT_EQ(TakeCalls(), "t(Clone).create t(Clone).enable child.create child.enable");
  EXPECT_EQ(copy->objects, (std::vector{childCopy, outside}));
  EXPECT_EQ(copy->links->items[0]->target, childCopy->GetComponent<Probe>());
  EXPECT_EQ(original->links->items[0]->target, child);
  EXPECT_EQ(std::pair(copy->stored, copy->transient), std::pair(7, 0));
}

TEST_F(SceneTest, OnlyKeptObjectsSurviveASceneChange) {
  const auto kept = Make("kept");
  const auto lost = Make("lost");
  kept->sceneObject().KeepAcrossLoads();
  const std::array next{SceneObject::CreateDormant("first"), SceneObject::CreateDormant("second")};
  // Both objects must be in the scene before the first create hook runs, so that a hook can find
  // its neighbours whatever their order in the array.
  next[0]->AddComponent<Probe>()->reactions["create"] = [] { EXPECT_TRUE(SceneObject::Find("second")); };
  Scenes::Enter("City", SceneMode::Single, next);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);

  const std::array added{SceneObject::CreateDormant("added")};
  Scenes::Enter("Fog", SceneMode::Additive, added);
  // An additive scene does not become the one that new objects belong to: after Fog has entered, a
  // fresh object still goes to City.
  EXPECT_EQ(SceneObject::Create()->sceneName(), "City");
  Scenes::Unload("Fog");
  Tick();
  EXPECT_FALSE(added[0]);
  EXPECT_TRUE(next[0]);
}

TEST_F(SceneTest, TransformsComposeAndReparent) {
  Transform& parent = SceneObject::Create()->transform();
  Transform& child = SceneObject::Create("child", parent)->transform();
  child.SetLocalPosition({0, 0, 1});
  const uint64_t version = child.poseVersion();
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  // The child's local (0, 0, 1) is scaled by 2 to (0, 0, 2), turned 90 degrees about y to (2, 0,
  // 0), and moved by the parent's (10, 0, 0) to (12, 0, 0).
  EXPECT_THAT(child.position(), IsNear(Vector3{12, 0, 0}));
  EXPECT_NE(child.poseVersion(), version);
  EXPECT_THAT([&] { parent.SetParent(child); }, FailsWith("child of itself"));

  // By default a change of parent keeps the world pose, so what came from the old parent is
  // written into the local values: position 12 on x and scale 2. Passing false, as later tests do,
  // keeps the local pose instead.
  child.SetParent({});
  EXPECT_THAT(child.localPosition(), IsNear(Vector3{12, 0, 0}));
  EXPECT_THAT(child.localScale(), IsNear(Vector3{2, 2, 2}));
  // The angles must come back in the range from 0 to 360, so 330 is not returned as -30. At an x
  // angle of 90 the other two turn about the same axis, and the expected answer puts the whole
  // turn into y.
  for (const Vector3 angles : {Vector3{10, 200, 30}, Vector3{330, 0, 90}, Vector3{90, 45, 0}}) {
    EXPECT_THAT(Quaternion::Euler(angles).eulerAngles(), IsNear(angles));
  }
  child.LookAt({12, 5, 0});
  EXPECT_THAT(child.forward(), IsNear(Vector3{0, 1, 0}));
}

// A reader of a pose version must see every change above it, whether or not anyone reads the world matrix or the
// versions of the transforms in between.
TEST_F(SceneTest, APoseVersionMovesOnWithEveryChangeAboveIt) {
  Transform& top = SceneObject::Create("top")->transform();
  Transform& middle = SceneObject::Create("middle", top)->transform();
  Transform& leaf = SceneObject::Create("leaf", middle)->transform();
  Transform& other = SceneObject::Create("other")->transform();
  // The changes build on one another, so their order matters: the new parent's move only reaches
  // the leaf because the step before it put the middle under that parent.
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"the leaf moves", [&] { leaf.SetLocalPosition({1, 2, 3}); }},
      {"the top moves", [&] { top.SetLocalPosition({5, 0, 0}); }},
      {"the top moves again", [&] { top.SetLocalPosition({6, 0, 0}); }},
      {"the middle turns", [&] { middle.SetLocalEulerAngles({0, 0, 90}); }},
      {"the top scales, its matrix read",
       [&] {
         top.SetLocalScale({2, 2, 2});
         (void)top.localToWorld();
       }},
      {"the middle gets another parent", [&] { middle.SetParent(other, false); }},
      {"the new parent moves", [&] { other.SetLocalPosition({0, 7, 0}); }},
  };
  for (const auto& [name, change] : changes) {
    const uint64_t before = leaf.poseVersion();
    EXPECT_EQ(leaf.poseVersion(), before) << name;
    change();
    EXPECT_NE(leaf.poseVersion(), before) << name;
    EXPECT_THAT(leaf.position(), IsNear(leaf.parent()->localToWorld().TransformPoint(leaf.localPosition()))) << name;
  }
  const uint64_t settled = leaf.poseVersion();
  // Both calls assign the values that the transforms already hold from the steps above.
  top.SetLocalPosition({6, 0, 0});
  leaf.SetLocalPosition({1, 2, 3});
  EXPECT_EQ(leaf.poseVersion(), settled) << "assigning the same pose is no change";
  EXPECT_NE(leaf.poseVersion(), 0U);
}

// Marking walks a chain of single children without its lists, so each change to the children must keep it right: a
// move of the top reaches every transform below it, whose matrices were all read before the move.
TEST_F(SceneTest, AMoveReachesEveryTransformBelowItAsItsChildrenChange) {
  Transform& top = SceneObject::Create("top")->transform();
  Transform& middle = SceneObject::Create("middle", top)->transform();
  Transform& leaf = SceneObject::Create("leaf", middle)->transform();
  Transform& spare = SceneObject::Create("spare")->transform();
  // Every link adds 1 on y, so the middle stands at height 1 and the leaf at 2, and any change
  // that passes false to SetParent leaves that as it is.
  for (Transform* each : {&middle, &leaf, &spare}) each->SetLocalPosition({0, 1, 0});
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a chain", [] {}},
      {"a second child", [&] { spare.SetParent(middle, false); }},
      {"first among two", [&] { spare.SetSiblingIndex(0); }},
      {"back to one child", [&] { spare.SetParent({}, false); }},
      {"the only child leaves and comes back",
       [&] {
         leaf.SetParent({}, false);
         leaf.SetParent(middle, false);
       }},
      {"a destroyed second child", [&] { SceneObject::Create("gone", middle)->DestroyNow(); }},
      {"a destroyed only child",
       [&] {
         spare.SetParent(leaf, false);
         spare.sceneObject().DestroyNow();
       }},
  };
  float x = 0;
  for (const auto& [name, change] : changes) {
    change();
    // Reading fills in every matrix, so a transform that the following move fails to mark would
    // keep an outdated one. As x grows by 1 each round, such a matrix would be off by 1 and show.
    for (const Transform* each : {&top, &middle, &leaf}) (void)each->localToWorld();
    top.SetLocalPosition({++x, 0, 0});
    EXPECT_THAT(middle.position(), IsNear(Vector3{x, 1, 0})) << name;
    EXPECT_THAT(leaf.position(), IsNear(Vector3{x, 2, 0})) << name;
  }
}

// Transforms share blocks of memory: many made, some destroyed and more made in their place, each keeps its own pose.
TEST_F(SceneTest, TransformsMadeAndDestroyedInManyKeepTheirOwnPoses) {
  std::vector<Handle<SceneObject>> objects;
  const auto make = [&](int count) {
    for (int i = 0; i < count; ++i) {
      objects.push_back(SceneObject::Create("made"));
      // The position is taken from the length of the list after the push, so the object at index i
      // stands at i + 1. The list never shrinks, which keeps this true after objects are
      // destroyed: 500 + 300 + 10 entries put the last one at 810.
      objects.back()->transform().SetLocalPosition({static_cast<float>(objects.size()), 0, 0});
    }
  };
  make(500);
  for (size_t i = 0; i < objects.size(); i += 3) objects[i]->DestroyNow();
  make(300);
  for (size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i]) continue;
    EXPECT_THAT(objects[i]->transform().position(), IsNear(Vector3{static_cast<float>(i) + 1, 0, 0})) << i;
  }
  for (const Handle<SceneObject>& each : objects) {
    if (each) each->DestroyNow();
  }
  make(10);
  EXPECT_THAT(objects.back()->transform().position(), IsNear(Vector3{810, 0, 0}));
}

Routine Inner(bool fails) {
  co_await Wait::Seconds(0.5F);
  if (fails) throw Error("inner failure");
  calls.emplace_back("inner");
}

Routine Outer(bool fails) {
  calls.emplace_back("begin");
  co_await Inner(fails);
  co_await Wait::EndOfFrame();
  calls.emplace_back("end");
}

TEST_F(SceneTest, RoutinesWaitNestAndEndWithTheirOwner) {
  const LogCapture log;
  Transform& runner = SceneObject::Create()->transform();
  Transform& sleeper = SceneObject::Create()->transform();
  // Each routine runs to its first wait as it is started, hence four times begin. Only the first
  // reaches its end: the second fails in Inner, the third is stopped, and the fourth ends when its
  // object is made inactive.
  runner.StartRoutine(Outer(false));
  runner.StartRoutine(Outer(true));
  runner.StopRoutine(runner.StartRoutine(Outer(false)));
  sleeper.StartRoutine(Outer(false));
  sleeper.sceneObject().SetActive(false);
  RunFrames(1, 0.25);
  EXPECT_EQ(TakeCalls(), "begin begin begin begin");

  // Wait::Seconds counts scaled time, so five seconds at scale 0 bring nothing nearer. The two
  // frames of 0.25 around it add up to the 0.5 that Inner waits for, and the wait for the end of
  // the frame is over within that same frame.
  Clock::SetTimeScale(0);
  RunFrames(1, 5);
  EXPECT_EQ(TakeCalls(), "");
  Clock::SetTimeScale(1);
  RunFrames(1, 0.25);
  EXPECT_EQ(TakeCalls(), "inner end");
  EXPECT_EQ(log.Count("inner failure"), 1);
}

/// Notes when the frame of the routine that holds it is freed.
struct FreedNote {
  ~FreedNote() { calls.emplace_back(name + " freed"); }
  std::string name;
};

// The name is taken by value because a routine outlives the call that made it: a reference to the
// caller's temporary would dangle after the first wait.
Routine Sleep(std::string name) {
  const FreedNote note{std::move(name)};
  co_await Wait::Seconds(1);
  calls.emplace_back(note.name + " woke");
}

Routine SleepWithin(std::string name) {
  co_await Sleep(name);
  calls.emplace_back(name + " went on");
}

Routine DestroyOwnObject(Handle<Transform> owner) {
  const FreedNote note{"self"};
  owner->sceneObject().Destroy();
  calls.emplace_back("self still runs");
  co_await Wait::Seconds(1);
  calls.emplace_back("self went on");
}

TEST_F(SceneTest, RoutinesAndDelayedCallsEndWhenTheirOwnerIsDestroyed) {
  Transform& runner = SceneObject::Create()->transform();
  const auto pinger = Make("pinger");
  TakeCalls();
  runner.StartRoutine(SleepWithin("nested"));
  runner.StartRoutine(Sleep("plain"));
  pinger->InvokeRepeating("Ping", 0, 0.25F);
  const auto self = SceneObject::Create("self");
  self->transform().StartRoutine(DestroyOwnObject(&self->transform()));
  // It ran up to its first wait at once, and ends with its object at the end of the frame.
  EXPECT_EQ(TakeCalls(), "self still runs");
  RunFrames(1, 0.25);
  EXPECT_FALSE(self);
  const std::string first = TakeCalls();
  EXPECT_THAT(first, HasSubstr("pinger.ping"));
  EXPECT_THAT(first, HasSubstr("self freed"));

  runner.sceneObject().Destroy();
  pinger->sceneObject().Destroy();
  // Only 0.5 seconds have passed in all, less than the one second that the routines sleep. The
  // freed notes therefore come from routines cut off in their wait, not from ones that finished.
  RunFrames(1, 0.25);
  const std::string ended = TakeCalls();
  EXPECT_THAT(ended, HasSubstr("plain freed"));
  EXPECT_THAT(ended, HasSubstr("nested freed"));
  RunSeconds(3);
  EXPECT_THAT(TakeCalls(), Not(HasSubstr("ping")));
  EXPECT_THAT(first + ended + TakeCalls(), Not(AnyOf(HasSubstr("woke"), HasSubstr("went on"))));
}

TEST_F(SceneTest, MessagesAndDelayedCallsGoByName) {
  const auto a = Make("a");
  Make("b", a);
  TakeCalls();
  // Echo takes an int, so 4.0 arrives as 4, and the broadcast reaches the child too. SendMessage
  // stays with the one object, drops an argument that the method does not take, and returns false
  // for an unknown name.
  EXPECT_TRUE(a->sceneObject().BroadcastMessage("Echo", 4.0));
  EXPECT_TRUE(a->sceneObject().SendMessage("Ping", "ignored"));
  EXPECT_FALSE(a->sceneObject().SendMessage("Unknown"));
  EXPECT_EQ(TakeCalls(), "a.4 b.4 a.ping");

  // The first call is due after 1 second and the next ones every 0.5, so two seconds give three
  // pings, at 1, 1.5 and 2. Unlike routines, these calls go on while the object is inactive.
  a->InvokeRepeating("Ping", 1, 0.5F);
  a->sceneObject().SetActive(false);
  TakeCalls();
  RunSeconds(2);
  a->CancelInvoke("Ping");
  RunSeconds(2);
  EXPECT_EQ(TakeCalls(), "a.ping a.ping a.ping");
  EXPECT_THAT([&] { a->Invoke("Echo", 1); }, FailsWith("Echo"));
}

TEST_F(SceneTest, NestingThatWouldOverflowTheStackIsRefused) {
  const auto root = SceneObject::Create();
  Handle<Transform> deepest = root->transform();
  // The root is level 1, so the loop adds kMaxTreeDepth - 1 objects and fills the limit exactly.
  // One more level is refused, whether it comes from creating, copying or reparenting.
  for (int level = 1; level < kMaxTreeDepth; ++level) deepest = SceneObject::Create("", deepest)->transform();
  const auto other = Make("other");
  EXPECT_THAT([&] { SceneObject::Create("", deepest); }, FailsWith("nested"));
  EXPECT_THAT([&] { SceneObject::Instantiate(*root, other->transform()); }, FailsWith("nested"));
  EXPECT_THAT([&] { root->transform().SetParent(other->transform()); }, FailsWith("nested"));
  // As a child of deepest's parent, other sits beside deepest on the last allowed level, so this
  // move goes through.
  other->transform().SetParent(deepest->parent());

  Ref<Link> link = other->links->items.emplace_back(New<Link>());
  // Appends one link per turn and moves on to it. A copy would have to follow 100,000 references,
  // and it must be refused with an error instead of using up the stack.
  for (int count = 0; count < 100'000; ++count) link = link->next = New<Link>();
  EXPECT_THAT([&] { SceneObject::Instantiate(*root); }, FailsWith("nested"));
  // The refused copies left nothing behind: root is the only root, as other now hangs below it.
  EXPECT_THAT(Scenes::roots(), ElementsAre(root));
}

// Whatever remembers a frame by its number takes the numbers to only ever rise.
TEST_F(SceneTest, AResetClockStartsAtZeroAndNumbersFramesOn) {
  Clock::SetTimeScale(2);
  FrameLoop::Step(0.5);
  FrameLoop::Step(0.5);
  const int64_t frames = Clock::frameCount();
  ASSERT_GT(Clock::time(), 0);
  Clock::Reset();
  EXPECT_EQ(std::tuple(Clock::time(), Clock::unscaledTime(), Clock::timeScale(), Clock::frameCount()),
            std::tuple(0.0F, 0.0F, 1.0F, frames));
  FrameLoop::Step(0.5);
  EXPECT_EQ(Clock::frameCount(), frames + 1);
  EXPECT_EQ(Clock::unscaledTime(), 0.5F);
}

TEST_F(SceneTest, APauseStopsTheFramesAndAQuitEndsThem) {
  // The shutdown ends the process's devices for good, so it runs in a process of its own, which tells the hooks.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const auto a = Make("a");
        Tick();
        TakeCalls();
        FrameLoop::SetPaused(true);
        Tick();
        FrameLoop::SetPaused(false);
        a->reactions["frame"] = [] { FrameLoop::Quit(3); };
        const int code = FrameLoop::Run({.step = 0});
        FrameLoop::Shutdown();
        std::fprintf(stderr, "[%s]", TakeCalls().c_str());
        _exit(code);
      },
      ExitedWithCode(3), R"(\[a\.pause a\.resume a\.frame a\.late a\.quit a\.disable a\.destroy\])");
}

TEST_F(SceneTest, AShutdownGoesToTheEndWhateverFails) {
  // The shutdown ends the process's devices for good, so it runs in a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const LogCapture log;
        const auto a = Make("a");
        a->reactions["quit"] = [] { throw std::bad_alloc(); };
        TakeCalls();
        FrameLoop::Add(FrameLoop::Stage::Shutdown, [] { calls.emplace_back("last"); });
        FrameLoop::Add(FrameLoop::Stage::Shutdown, [] { throw 42; });
        FrameLoop::Shutdown();
        const bool logged = log.Count("bad_alloc") > 0 && log.Count("an unknown type") > 0;
        std::fprintf(stderr, "[%s]%s", TakeCalls().c_str(), logged ? " both logged" : "");
        _exit(0);
      },
      ExitedWithCode(0), R"(\[a\.quit a\.disable a\.destroy last\] both logged)");
}

}  // namespace
}  // namespace motte::test
