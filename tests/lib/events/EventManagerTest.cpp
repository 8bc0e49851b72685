/*
 * Exercises the event bus by registering one recording listener several times and comparing who
 * heard what. Listen hands each registration its own self value, OnEvent notes it, and the order
 * of heard is the order of the calls.
 */
#include "lib/events/EventManager.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

struct Listener : Object {
  void OnEvent(const Value& pSelf, std::string_view, const Values&) { heard.push_back(pSelf); }

  Values heard;
};

class EventManagerTest : public Test {
 protected:
  Ref<EventData> Listen(Value parmSelf, Value instance = {}) {
    return bus.AddHandler("E", {&listener, &Listener::OnEvent}, std::move(instance), std::move(parmSelf));
  }

  EventManager& bus = EventManager::instance();
  Listener listener;
};

TEST_F(EventManagerTest, EachTokenStandsForOneRegistration) {
  const auto first = Listen(1);
  Listen(2);
  bus.SendEvent("E");
  // Both registrations use the same method, so the token is what tells them apart; Init then drops
  // whatever is left.
  bus.DelHandler("E", first);
  bus.SendEvent("E");
  bus.Init();
  bus.SendEvent("E");
  EXPECT_THAT(listener.heard, ElementsAre(1, 2, 2));
}

TEST_F(EventManagerTest, AnInstanceReachesOnlyItsOwnHandlers) {
  const auto mine = New<Object>();
  Listen("any");
  Listen("mine", mine);
  Listen("other", New<Object>());
  // A handler registered without an instance isn't called for an event that names one, while an
  // event without an instance reaches them all.
  bus.SendEvent("E", mine);
  bus.SendEvent("E");
  EXPECT_THAT(listener.heard, ElementsAre("mine", "any", "mine", "other"));
  EXPECT_TRUE(bus.IsRegister("E", {&listener, &Listener::OnEvent}, mine, "not compared"));
  EXPECT_FALSE(bus.IsRegister("E", {&listener, &Listener::OnEvent}, New<Object>()));
}

TEST_F(EventManagerTest, ADispatchGoesOverASnapshot) {
  Ref<EventData> removed, cleared;
  // Changes to the list in mid-dispatch count from the next event on: added isn't called and
  // removed still is. Clear works at once, as it empties the registration's own EventData.
  bus.AddHandler("E", [&](auto&&...) {
    Listen("added");
    bus.DelHandler("E", removed);
    cleared->Clear();
  });
  removed = Listen("removed");
  cleared = Listen("cleared");
  bus.SendEvent("E");
  EXPECT_THAT(listener.heard, ElementsAre("removed"));
}

TEST_F(EventManagerTest, AHandlerWhoseTargetIsGoneIsSkipped) {
  // The only reference to this Listener ends with the statement, so the handler's target is gone
  // before the event is sent.
  bus.AddHandler("E", {New<Listener>().get(), [](auto&&...) { FAIL(); }});
  Listen("alive");
  bus.SendEvent("E");
  EXPECT_THAT(listener.heard, ElementsAre("alive"));
}

TEST_F(EventManagerTest, AFailureEndsTheDispatch) {
  bus.AddHandler("E", [](auto&&...) { throw Error("broken"); });
  Listen("late");
  EXPECT_THAT([&] { bus.SendEvent("E"); }, FailsWith("broken"));
  EXPECT_THAT(listener.heard, IsEmpty());
}

TEST_F(EventManagerTest, ScriptsSendAndReceive) {
  Script().Run(R"(
    local bus, owner, got = GameFrameWork.EventManager.instance, {}
    local function handler(...) got = {...} end
    local token = bus:AddHandler("E", handler, owner, "mine")
    assert(bus:IsRegister("E", handler, owner, nil))
    bus:SendEvent("E", owner, {7, nil, owner})
    expect(got[1], "mine") expect(got[2], "E") expect(got[3][1], 7) expect(got[3][3], owner)
    fails("EventData.handler", function() return token.handler end)
  )");
}

}  // namespace
}  // namespace motte::test
