/*
 * Pins down the contract of ObjectPool with a loader that counts its work, and then that of the
 * ObjectPoolManager built around a pool. An item comes from the loader through Pop, goes back
 * through Push onto the stack of its key, and leaves again on a later Pop; the fixture's callbacks
 * record these steps. Items are destroyed through Maker::Release, and the tests run frames before
 * they ask whether a released item is gone.
 */
#include "host/scene/SceneObject.h"
#include "sniper/pool/ObjectPoolManager.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// Makes a scene object for each key that it knows, and counts what it makes and destroys.
class Maker final : public Object, public ILoadT<Value> {
 public:
  // The key "none" plays a loader that fails: it yields an empty Value and is not counted. Other
  // keys get the running count in the name, so the first "box" is box1.
  Value Instantiate(std::string key) override {
    if (key == "none") return {};
    ++made;
    return SceneObject::Create(key + std::to_string(made));
  }
  void Release(const Value& item) override {
    ++released;
    item.As<SceneObject>()->Destroy();
  }

  int made = 0, released = 0;
};

class ObjectPoolTest : public Test {
 protected:
  // The first callback hears of idle items handed out again, the second of newly made ones, and
  // the third of items accepted back, together with the pool that took them.
  ObjectPoolTest()
      : pool(
            4, Handle<Object>(maker.get()), [this](const Value& item) { taken.push_back(item); },
            [this](const Value& item) { fresh.push_back(item); },
            [this](const Value& item, ObjectPool<Value>& from) {
              given.push_back(item);
              EXPECT_EQ(&from, &pool);
            }) {}

  // The Value outlives the object it refers to, so a null object() is the sign that the object was
  // destroyed.
  static bool IsGone(const Value& item) { return !item.object(); }

  // Members are set up in the order of declaration: maker must stand before pool, whose
  // constructor is given maker.get().
  Ref<Maker> maker = New<Maker>();
  ObjectPool<Value> pool;
  Values taken, fresh, given;
};

TEST_F(ObjectPoolTest, HandsOutNewItemsThenTheLastGivenBackFirst) {
  const Value a = pool.Pop("box");
  const Value b = pool.Pop("box");
  EXPECT_NE(a, b);
  // GetPoolSize counts the items that are out, not the idle ones: 2 here, and 0 once both are
  // back.
  EXPECT_EQ(pool.GetPoolSize(), 2);
  EXPECT_EQ(fresh, (Values{a, b}));

  EXPECT_TRUE(pool.Push(a));
  // Once returned, an item no longer counts as handed out, so a second Push is refused. Otherwise
  // it would lie on the stack twice and could go to two callers.
  EXPECT_FALSE(pool.Push(a));
  EXPECT_TRUE(pool.Push(b));
  EXPECT_EQ(given, (Values{a, b}));
  EXPECT_EQ(pool.GetPoolSize(), 0);

  EXPECT_EQ(pool.Pop("box"), b);
  EXPECT_EQ(pool.Pop("box"), a);
  EXPECT_EQ(taken, (Values{b, a}));
  EXPECT_EQ(maker->made, 2);
}

TEST_F(ObjectPoolTest, RefusesWhatItDidNotHandOut) {
  const Value stranger = SceneObject::Create("stranger");
  EXPECT_FALSE(pool.Push(stranger));
  EXPECT_FALSE(pool.Push(Value()));
  EXPECT_TRUE(given.empty());

  // A loader that makes nothing leaves nothing behind.
  EXPECT_TRUE(pool.Pop("none").isNone());
  EXPECT_EQ(pool.GetPoolSize(), 0);
  EXPECT_TRUE(fresh.empty());

  // Without a loader there is nothing to make.
  ObjectPool<Value> bare(4, {}, {}, {}, {});
  EXPECT_TRUE(bare.Pop("box").isNone());
}

TEST_F(ObjectPoolTest, PassesOverIdleItemsThatWereDestroyed) {
  const Value a = pool.Pop("box");
  const Value b = pool.Pop("box");
  // The order in which PushAll stacks the two does not matter: b is destroyed next, so a is the
  // one that has to come out.
  pool.PushAll();
  EXPECT_EQ(pool.IdleCount("box"), 2);
  b.As<SceneObject>()->DestroyNow();

  EXPECT_EQ(pool.Pop("box"), a);
  a.As<SceneObject>()->DestroyNow();
  // Neither earlier box is alive now, so Pop falls through to the loader for a third one.
  const Value c = pool.Pop("box");
  EXPECT_FALSE(IsGone(c));
  EXPECT_EQ(maker->made, 3);
  EXPECT_FALSE(pool.Push(b));
}

TEST_F(ObjectPoolTest, AMarkOutlivesTheItemsReturnAndTakesItsKeysIdleItemsAlong) {
  // The second argument marks the item for ReleaseBeforehand. Taking it again with false does not
  // lift the mark.
  const Value marked = pool.Pop("box", true);
  const Value plain = pool.Pop("box");
  const Value other = pool.Pop("ball");
  pool.Push(marked);
  EXPECT_EQ(pool.Pop("box", false), marked);
  pool.PushAll();

  pool.ReleaseBeforehand();
  RunFrames();
  EXPECT_TRUE(IsGone(marked));
  // The key's stack goes, and the idle items on it with it rather than lingering under the pool unseen.
  EXPECT_TRUE(IsGone(plain));
  EXPECT_FALSE(IsGone(other));
  EXPECT_EQ(pool.IdleCount("ball"), 1);

  const Value again = pool.Pop("box");
  EXPECT_FALSE(IsGone(again));
  // Four in all: marked, plain, other and this one.
  EXPECT_EQ(maker->made, 4);
  // The mark was used up.
  pool.Push(again);
  pool.ReleaseBeforehand();
  RunFrames();
  EXPECT_FALSE(IsGone(again));
}

TEST_F(ObjectPoolTest, AnItemOfADroppedStackIsNotTakenBack) {
  const Value marked = pool.Pop("box", true);
  const Value out = pool.Pop("box");
  // The marked item is destroyed although it was not given back. The unmarked one stays alive, but
  // its key's stack is gone and the pool refuses it.
  pool.ReleaseBeforehand();
  EXPECT_FALSE(pool.Push(out));
  EXPECT_TRUE(given.empty());
  RunFrames();
  EXPECT_TRUE(IsGone(marked));
  EXPECT_FALSE(IsGone(out));
}

TEST_F(ObjectPoolTest, ReleaseAllDestroysTheIdleAndForgetsTheHandedOut) {
  const Value idle = pool.Pop("box");
  const Value out = pool.Pop("box", true);
  pool.Push(idle);
  pool.ReleaseAll();
  RunFrames();
  EXPECT_TRUE(IsGone(idle));
  EXPECT_FALSE(IsGone(out));
  EXPECT_FALSE(pool.Push(out));
  EXPECT_EQ(pool.GetPoolSize(), 0);
  // Its mark went too.
  pool.ReleaseBeforehand();
  RunFrames();
  EXPECT_FALSE(IsGone(out));
}

TEST(ObjectPoolManagerTest, KeepsItsIdleItemsUnderItsOwnObjectAcrossLoads) {
  ObjectPoolManager& manager = ObjectPoolManager::Instance();
  EXPECT_EQ(&ObjectPoolManager::Instance(), &manager);
  EXPECT_EQ(manager.sceneObject().name, "ObjectPoolManager");
  // An empty scene name means that the object belongs to no scene that a load could replace.
  EXPECT_TRUE(manager.sceneObject().sceneName().empty());

  const Ref<Maker> maker = New<Maker>();
  manager.Init(Handle<Object>(maker.get()), {}, {}, [](const Value& item, ObjectPool<Value>& pool) {
    item.As<SceneObject>()->transform().SetParent(pool.GetParent());
  });
  const Value item = manager.Pop("box");
  // On a Pop, PoolSize holds the number that was out before the call: 0 after the first and 1
  // after the second. After the Push one item is still out, and it reads 1.
  EXPECT_EQ(manager.PoolSize, 0);
  manager.Pop("box");
  EXPECT_EQ(manager.PoolSize, 1);
  EXPECT_TRUE(manager.Push(item));
  EXPECT_EQ(manager.PoolSize, 1);
  EXPECT_EQ(item.As<SceneObject>()->transform().parent(), Handle<Transform>(manager.transform()));

  // A new start forgets the old pool.
  manager.Init(Handle<Object>(maker.get()), {}, {}, {});
  EXPECT_EQ(manager.PoolSize, 0);
  EXPECT_FALSE(manager.Push(item));
}

}  // namespace
}  // namespace motte::test
