/*
 * Checks the dynamic values that pass between C++ and scripts, together with the objects, handles,
 * tables and callbacks they carry. A `Ref` or a `Value` keeps a plain object alive, while a
 * `Handle` only watches it and turns false once the object is gone. Scene objects are not kept
 * alive by a value. Many tests therefore drop the last owner on purpose and look at what a handle
 * or callback then says.
 */
#include "host/core/Callback.h"
#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "host/core/Signal.h"
#include "host/core/Type.h"
#include "host/scene/SceneObject.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

struct Counter : Object {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }

  int total = 0;
};

TEST(ValueTest, NumberKindsStayApartButConvert) {
  // Six ways to say one, each equal to itself alone, so each is counted once.
  const Values ones{1, int64_t{1}, 1.0F, 1.0, true, "1"};
  for (const Value& one : ones) EXPECT_EQ(std::ranges::count(ones, one), 1);
  // Fractions are cut off toward zero. The next line would fail if the number went through a
  // double, which cannot hold it exactly.
  EXPECT_EQ(Value(-2.9).AsInt32(), -2);
  EXPECT_EQ(Value(INT64_MAX).AsInt64(), INT64_MAX);
  EXPECT_THAT([] { Value(3e9).AsInt32(); }, FailsWith("no 32-bit integer"));
  EXPECT_THAT([] { Value(std::nan("")).AsInt64(); }, FailsWith("no 64-bit integer"));
  EXPECT_THAT([] { FromValue<uint8_t>(256); }, FailsWith("in range"));
  EXPECT_THAT([] { Value("1").AsDouble(); }, FailsWith("expected a number, got a text"));
}

TEST(ValueTest, ItOwnsPlainObjectsAndOnlyPointsAtSceneObjects) {
  Value plain = New<Counter>();
  const Handle<Counter> counter = plain.As<Counter>();
  Value copy = plain;
  // The copy still owns the counter, so the handle stays valid. Moving the text over the copy then
  // drops the last owner.
  plain = "replaced by a text that is too long to be kept in place";
  EXPECT_TRUE(counter);
  copy = std::move(plain);
  EXPECT_FALSE(counter);
  EXPECT_THAT([&] { counter->Add(1); }, FailsWith("destroyed"));

  const Value object = SceneObject::Create();
  object.As<SceneObject>()->DestroyNow();
  EXPECT_TRUE(object.isDestroyed());
  EXPECT_THAT([&] { FromValue<Handle<SceneObject>>(object); }, FailsWith("a destroyed object"));
}

TEST(ValueTest, AHandleDoesNotFollowItsSlotToTheNextObject) {
  // The temporary owner dies at the end of this statement, so the handle is stale at once. The
  // next counter may take over the same slot, yet the two handles must differ.
  const Handle<Counter> stale = New<Counter>();
  const auto next = New<Counter>();
  const Handle<Counter> fresh = next;
  EXPECT_FALSE(stale);
  EXPECT_NE(stale, fresh);
  EXPECT_THAT([] { Ref<Counter>()->Add(1); }, FailsWith("empty reference"));
}

TEST(ValueTest, ALongChainIsFreedWithoutOverflowingTheStack) {
  auto chain = New<ArrayList>();
  const Handle<ArrayList> innermost = chain;
  // Each list holds the one before it. Dropping the outermost frees all 300,000, and a nested
  // destructor call for each would exhaust the stack.
  for (int link = 0; link < 300'000; ++link) chain = ArrayList::Of({chain});
  chain = nullptr;
  EXPECT_FALSE(innermost);
}

TEST(ValueTest, AHashtableKeepsInsertionOrder) {
  // The keys 2 and 2.0 are different, so removing the integer leaves the other. Setting "b" again
  // changes its value but not its place.
  const auto table = Hashtable::Of({{"b", 1}, {2, 2}, {"a", 3}, {2.0, 4}});
  table->Set("b", 5);
  table->Remove(2);
  EXPECT_THAT(table->Keys(), ElementsAre("b", "a", 2.0));
  EXPECT_THAT([&] { table->Add("a", 0); }, FailsWith("already"));
  EXPECT_THAT([&] { table->Set({}, 0); }, FailsWith("nil"));
}

TEST(CallbackTest, ItComparesByTargetAndDiesWithItsOwner) {
  using Step = Callback<void(int)>;
  auto counter = New<Counter>();
  const Step add(counter.get(), &Counter::Add);
  EXPECT_EQ(add, Step(counter.get(), &Counter::Add));
  EXPECT_NE(add, Step(counter.get(), &Counter::Subtract));
  EXPECT_NE(add, Step(New<Counter>().get(), &Counter::Add));

  Signal<int> signal;
  signal.Add(add);
  signal.Add({counter.get(), &Counter::Subtract});
  // Finds the entry by target and method; the callback made here is a new one that equals the one
  // added.
  signal.Remove({counter.get(), &Counter::Subtract});
  signal(3);
  // Converts the double to the `int` that the method takes: 3 from the signal and 4 from here make
  // 7.
  add.callable()->Call(4.0);
  EXPECT_EQ(counter->total, 7);

  // Drops the only owner. The signal still lists the callback and must pass over it without
  // touching the freed counter.
  counter = nullptr;
  EXPECT_FALSE(add);
  signal(1);
}

TEST(CallbackTest, ItMayBeClearedByItsOwnCall) {
  Callback<std::string()> callback;
  // The function clears the callback that holds it and then reads its own captured text, so the
  // call has to keep the function alive until it returns. An empty callback returns a default
  // value.
  callback = [&callback, text = std::string(100, 'x')] {
    callback = nullptr;
    return text;
  };
  EXPECT_EQ(callback().size(), 100U);
  EXPECT_EQ(callback(), "");
}

TEST(TypeTest, EveryClassThatAMemberMentionsIsDescribed) {
  for (const Type* type : Types::instance().All()) {
    for (const Member& member : type->ownMembers()) {
      std::vector<Signature> signatures = member.overloads;
      if (member.getter) signatures.push_back(*member.getter);
      if (member.setter) signatures.push_back(*member.setter);
      for (const Signature& signature : signatures) {
        for (const auto shapes : {signature.parameters, signature.results}) {
          for (const Shape* shape : shapes) {
            while (shape->element) shape = shape->element;
            // Judges the innermost element, so a list of lists counts as its items. Shapes without
            // a native class have nothing to look up.
            EXPECT_TRUE(!shape->native || shape->type()) << member.fullName() << " uses " << NameOf(*shape->native);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace motte::test
