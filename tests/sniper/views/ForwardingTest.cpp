/*
 * Drives three components that pass host events on: `FpsCommonMono` to script tables,
 * `ButtonExtension` and `InputMono` to functions. The script tests bind a table with
 * `AddCallback`, cause events by activating objects, running frames or sending messages, and
 * compare what the table heard. The button and drag tests hand pointer events straight to the
 * component and look at what its listeners received.
 */
#include "host/canvas/Button.h"
#include "host/canvas/CanvasGroup.h"
#include "host/scene/SceneObject.h"
#include "sniper/views/ButtonExtension.h"
#include "sniper/views/InputMono.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(FpsCommonMonoTest, ForwardsTheLifeOfAnObjectToTheTableBoundBeforeItWasCreated) {
  Script lua;
  // The object is inactive when the component is added, so `awake` waits for `SetActive(true)` and
  // finds the table already bound. The order is checked where it is fixed: `awake`, `onEnable`,
  // `start` first and `onDestroy` last. `fixedUpdate` is noted but not demanded, so the test holds
  // whether or not such a step falls into the frame. A table that lacks a required member is
  // refused before it replaces the old binding, hence the last check of `BindBaseLua`.
  lua.Run(R"(
    calls = {}
    local function note(name) return function(self) calls[#calls + 1] = name; expect(self, bound) end end
    bound = {bindTable = {}, clearWhenRecycle = false}
    for _, name in ipairs{"awake", "onEnable", "start", "update", "fixedUpdate", "lateUpdate", "onDisable",
                          "onDestroy"} do
      bound[name] = note(name)
    end
    local object = Host.SceneObject("Target")
    object:SetActive(false)
    local mono = object:AddComponent(Vantrel_Core.FpsCommonMono)
    mono:AddCallback(bound)
    expect(mono.BindBaseLua, bound)
    expect(mono.BindCustomLua, bound.bindTable)
    expect(#calls, 0)
    object:SetActive(true)
    expect(table.concat(calls, ","), "awake,onEnable")
    frames(1)
    object:SetActive(false)
    object:Destroy()
    frames(1)
    local seen = {}
    for _, name in ipairs(calls) do seen[name] = true end
    for _, name in ipairs{"start", "update", "lateUpdate", "onDisable", "onDestroy"} do expect(seen[name], true) end
    expect(calls[3], "start")
    expect(calls[#calls], "onDestroy")

    -- Added to an active object, it is created at once and binds no life.
    calls = {}
    local late = Host.SceneObject("Late"):AddComponent(Vantrel_Core.FpsCommonMono)
    late:AddCallback(bound)
    frames(1)
    expect(#calls, 0)

    fails("bindTable", function() late:AddCallback({clearWhenRecycle = true}) end)
    fails("clearWhenRecycle", function() late:AddCallback({bindTable = {}}) end)
    expect(late.BindBaseLua, bound)
  )");
}

TEST(FpsCommonMonoTest, TakesTheAnimationEventsAndCollisionsOfItsTarget) {
  Script lua;
  // The test never adds `FpsCommonAnimatorCall` itself: binding with a target puts it on the gun.
  // Animation messages then go to the gun, and the collision message to the object that holds the
  // component. `FireStart` leaves `started` at 0 even with an action set, and `AimInFinished` is
  // accepted although the table has no function for it.
  lua.Run(R"(
    local heard = {}
    local sub = {}
    function sub.onFireFinished(self) expect(self, sub) heard[#heard + 1] = "fire" end
    function sub.onReloadFinished(self) heard[#heard + 1] = "reload" end
    function sub.onCollisionEnter(self, collision) heard[#heard + 1] = "hit " .. collision end
    local gun = Host.SceneObject("Gun")
    local mono = Host.SceneObject("Shooter"):AddComponent(Vantrel_Core.FpsCommonMono)
    mono:AddCallback({bindTable = sub, clearWhenRecycle = true, bindAnimatorEventTarget = gun})
    expect(mono.ClearWhenRecycle, true)
    local events = gun:GetComponent(Vantrel_Core.FpsCommonAnimatorCall)
    local started = 0
    events.FireStartAction = function() started = started + 1 end
    for _, name in ipairs{"FireStart", "FireFinished", "ReloadFinished", "AimInFinished"} do
      expect(gun:SendMessage(name), true)
    end
    expect(started, 0)
    mono.sceneObject:SendMessage("OnCollisionEnter", "wall")
    expect(table.concat(heard, ","), "fire,reload,hit wall")
    fails("scene object", function() mono:AddCallback({bindTable = sub, clearWhenRecycle = true,
                                                        bindAnimatorEventTarget = 3}) end)
  )");
}

// Puts a button and its extension on one scene object, with a click listener already in place
// before a test adds its own.
class ButtonExtensionTest : public Test {
 protected:
  ButtonExtensionTest() {
    button = SceneObject::Create("Fire")->AddComponent<Button>();
    extension = button->sceneObject().AddComponent<ButtonExtension>();
    // Adds 100 where a test's own listener adds 1, so the total tells which of them ran.
    button->onClick->AddListener([this] { clicks += 100; });
  }
  // Calls the extension directly, so the outcome does not depend on where a pointer is or what it
  // would hit.
  void Point(PointerEventKind kind) {
    const Ref<PointerEvent> event = New<PointerEvent>();
    extension->OnPointerEvent(kind, *event);
  }

  Handle<Button> button;
  Handle<ButtonExtension> extension;
  std::vector<bool> presses;
  int clicks = 0;
  LogCapture log;
};

TEST_F(ButtonExtensionTest, ReportsPressesOnlyWhileTheButtonIsInteractable) {
  EXPECT_EQ(extension->GetButton(), button);
  extension->AddButtonDownUpListener([this](bool down) { presses.push_back(down); });
  button->Press();
  // Adding the down/up listener took the fixture's click listener off the button; had it stayed,
  // this would be 100.
  EXPECT_EQ(clicks, 0);

  Point(PointerEventKind::Down);
  EXPECT_TRUE(extension->isPointDown());
  Point(PointerEventKind::Up);
  EXPECT_FALSE(extension->isPointDown());
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
  EXPECT_EQ(log.Count(">>> ButtonExtend >> OnPointerDown > button down ..."), 1);
  EXPECT_EQ(log.Count(">>> ButtonExtend >> OnPointerUp > button up ..."), 1);

  // In each round exactly one of the two forbids the press: first the group while the button
  // allows it, then the button while the group does. Neither may add an entry or a log line to
  // those of the first press.
  for (const bool groupAllows : {true, false}) {
    button->interactable = groupAllows;
    button->sceneObject().GetOrAddComponent<CanvasGroup>()->interactable = !groupAllows;
    Point(PointerEventKind::Down);
  }
  EXPECT_EQ(presses.size(), 2U);
  EXPECT_EQ(log.Count("button down"), 1);
}

TEST_F(ButtonExtensionTest, AClickListenerReplacesThePressFunction) {
  extension->AddButtonDownUpListener([this](bool down) { presses.push_back(down); });
  extension->AddButtonClickListener([this] { ++clicks; });
  Point(PointerEventKind::Down);
  // The press function was added first and is still silent, because the click listener took its
  // place.
  EXPECT_TRUE(presses.empty());
  button->Press();
  EXPECT_EQ(clicks, 1);
  // An empty function removes the listener, and the next press has nothing to call: the count
  // stays at 1.
  extension->AddButtonClickListener({});
  button->Press();
  EXPECT_EQ(clicks, 1);
}

TEST(InputMonoTest, GivesTheDragsMovement) {
  const Handle<InputMono> input = SceneObject::Create("Pad")->AddComponent<InputMono>();
  const Ref<PointerEvent> event = New<PointerEvent>();
  event->delta = {3, -4};
  // With no handler set, a drag is dropped and not kept for later: `moves` ends with one entry
  // although the event is given twice.
  input->OnDrag(event);
  std::vector<Vector2> moves;
  input->onDragEvent = [&](Vector2 delta) { moves.push_back(delta); };
  EXPECT_TRUE(input->Takes(PointerEventKind::Drag));
  input->OnPointerEvent(PointerEventKind::Drag, *event);
  EXPECT_EQ(moves, (std::vector<Vector2>{{3, -4}}));
}

}  // namespace
}  // namespace motte::test
