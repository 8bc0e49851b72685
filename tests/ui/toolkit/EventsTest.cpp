/*
 * Drives the UI with simulated mouse, touch, wheel and key input and checks which scene object
 * hears of it, and in what order. Handlers made by the fixture append words to one shared string;
 * a test acts, then compares what Told returns, which also empties the string for the next step.
 * Where just the receiver matters, Clicked reports it instead. The last three tests turn to the
 * delegate lists behind buttons: stored prefab entries, an entry that fires itself, and the Lua
 * adapter. Positions count from the middle of the UI, so a target 100 wide at 0 reaches from -50
 * to 50.
 */
#include <fmt/format.h>

#include "app/script/LuaEventDelegate.h"
#include "host/assets/BuiltinResources.h"
#include "support/GameFolder.h"
#include "support/InteractiveUI.h"
#include "support/Script.h"
#include "ui/toolkit/controls/UIButton.h"
#include "ui/toolkit/events/DragTabEventHandler.h"
#include "ui/toolkit/events/UEventTriggerListener.h"
#include "ui/toolkit/events/UIEventListener.h"

namespace motte::test {
namespace {

using Kind = InputEvent::Kind;

class UIEventsTest : public Test, protected InteractiveUI {
 protected:
  // The lambda accepts arguments of whatever number and type and ignores them, so one helper fits
  // delegates of different signatures, down to an entry that is called with none.
  auto Note(std::string word) {
    return [this, word](auto&&...) { story += word + " "; };
  }
  // The sign carries the flag: true is told as "+hover", false as "-hover".
  auto NoteFlag(std::string word) {
    return [this, word](Handle<SceneObject>, bool flag) { story += (flag ? "+" : "-") + word + " "; };
  }
  SceneObject& Watch(SceneObject& object, const std::string& name = "") {
    UIEventListener& listener = UIEventListener::Get(object);
    listener.onHover = NoteFlag(name + "hover");
    listener.onPress = NoteFlag(name + "press");
    listener.onSelect = NoteFlag(name + "select");
    listener.onClick = Note(name + "click");
    listener.onDoubleClick = Note(name + "double");
    listener.onDragStart = Note(name + "start");
    listener.onDragEnd = Note(name + "end");
    listener.onDragOver = Note(name + "over");
    listener.onDragOut = Note(name + "out");
    listener.onDrop = Note(name + "drop");
    return object;
  }
  std::string Told() { return std::exchange(story, ""); }
  /// The object that a click there reaches, or null.
  SceneObject* Clicked(Vector2 position) {
    SceneObject* clicked = nullptr;
    // Puts a fresh onClick on each collider that exists at this moment, so a target added later is
    // covered from the next call on. This replaces an onClick set by Watch; do not mix the two on
    // one object when the story should tell of clicks.
    for (const auto& collider : SceneObject::FindComponents<Collider>()) {
      UIEventListener::Get(collider->sceneObject()).onClick = [&](Handle<SceneObject> each) { clicked = each.get(); };
    }
    Click(position);
    return clicked;
  }

  std::string story;
};

TEST_F(UIEventsTest, AWindowWithoutLayersIsOnThatOfItsParentAndTakesClicks) {
  const auto window = SceneObject::Create("Window");
  window->AddComponent<UIPanel>();
  const auto button = SceneObject::Create("Button", window->transform());
  button->AddComponent<UIWidget>();
  button->AddComponent<BoxCollider>()->SetSize({20, 20, 0});
  const auto bare = SceneObject::Create("Bare", window->transform());
  bare->AddComponent<BoxCollider>()->SetSize({200, 200, 0});
  const auto outside = SceneObject::Create("Not in a panel");
  outside->AddComponent<BoxCollider>()->SetSize({1000, 1000, 0});

  // The window joins its parent after the button was made, so the layer check shows that the move
  // reaches the children. Of the clicks, 0 is on the button (10 each way), 50 is past it but on
  // the bare collider (100 each way), and 120 meets just the collider outside the panel, which
  // reaches 500 and still gets nothing.
  const auto parent = AddClip({0, 0, 400, 400});
  window->transform().SetParent(parent->transform(), false);
  EXPECT_EQ(button->layer(), parent->sceneObject().layer());
  EXPECT_EQ(Clicked({0, 0}), button.get());
  EXPECT_EQ(Clicked({50, 50}), bare.get());
  EXPECT_EQ(Clicked({120, 0}), nullptr);
}

TEST_F(UIEventsTest, AClickReachesTheTopmostVisibleWidget) {
  SceneObject& high = AddTarget({0, 0, 100, 100}, 5);
  SceneObject& low = AddTarget({0, 0, 200, 200}, 1);
  const auto clip = AddClip({0, 0, 40, 40});
  clip->SetDepth(1);
  // Depth -9 would put this widget last, but the depth of the panel counts first, so it wins at 0.
  // At 30 it is cut off by the clip, which ends at 20, although its own rectangle reaches 150; the
  // same cut is why 120 hits nothing.
  SceneObject& clipped = AddTarget({0, 0, 300, 300}, -9, clip);

  EXPECT_EQ(Clicked({0, 0}), &clipped);
  EXPECT_EQ(Clicked({30, 0}), &high);
  EXPECT_THAT(root->transform().InverseTransformPoint(UICamera::lastWorldPosition()), IsNear(Vector3{30, 0, 0}));
  EXPECT_EQ(Clicked({80, 0}), &low);
  EXPECT_TRUE(UICamera::isOverUI());
  EXPECT_EQ(Clicked({120, 0}), nullptr);
  EXPECT_FALSE(UICamera::isOverUI());

  // Both ways of fading out are covered here: through the panel above the widget and on the widget
  // itself. What is invisible lets the click through to the next one below.
  clip->SetAlpha(0);
  high.GetComponent<UIWidget>()->SetAlpha(0);
  EXPECT_EQ(Clicked({0, 0}), &low);
}

TEST_F(UIEventsTest, ABareColliderLiesBehindItsOwnWidgetsAndBeforeLowerOnes) {
  AddTarget({0, 0, 300, 300}, 0);
  const auto list = Add<BoxCollider>();
  list->SetSize({200, 200, 0});
  // The list has no widget and thus no depth of its own; it ranks by the item inside it. At 80,
  // past the item's edge at 25, it still comes before the background of depth 0.
  SceneObject& item = AddTarget({0, 0, 50, 50}, 3, list);
  EXPECT_EQ(Clicked({0, 0}), &item);
  EXPECT_EQ(Clicked({80, 0}), &list->sceneObject());
}

TEST_F(UIEventsTest, TheMouseHoversPressesClicksAndDrags) {
  Watch(AddTarget({-100, 0, 100, 100}));
  Watch(AddTarget({100, 0, 100, 100}), "B");
  MoveTo({-100, 0});
  Click({-100, 0});
  EXPECT_EQ(Told(), "+hover +select +press -press click ");
  // Soon after the first click, so it also counts as a double one; hover and selection are
  // unchanged and not told again.
  Click({-100, 0});
  EXPECT_EQ(Told(), "+press -press click double ");
  // The drag stays on the same target, yet moving 30 is enough to turn the press into a drag, so
  // no click follows.
  Fling({-100, 0}, {-70, 0});
  EXPECT_EQ(Told(), "+press start end -press ");
  // The target under the pointer hears over, drop and out, while start and end go to the one that
  // was pressed. Hover changes hands after the release, and the selection stays with the first
  // target, as the next step shows.
  Fling({-100, 0}, {100, 0});
  EXPECT_EQ(Told(), "+press start out Bover end Bdrop Bout -press -hover +Bhover ");
  Click({0, 150});
  EXPECT_EQ(Told(), "-Bhover -select ");
}

TEST_F(UIEventsTest, WheelKeysAndToolTipsFindTheirObjects) {
  UIEventListener& listener = UIEventListener::Get(AddTarget({0, 0, 100, 100}));
  listener.onScroll = [&](Handle<SceneObject>, float delta) { story += fmt::format("{} ", delta); };
  listener.onKey = [&](Handle<SceneObject>, KeyCode key) { story += fmt::format("{} ", static_cast<int>(key)); };
  listener.onTooltip = NoteFlag("tip");
  // Nothing is selected yet, so this key reaches no one. The click further down selects the
  // target, and Escape, code 27, is then told.
  Input::Press(KeyCode::Tab);
  MoveTo({0, 0});
  // A wheel step counts as a tenth: -2 arrives as -0.2.
  Input::Deliver({.kind = Kind::Wheel, .amount = -2});
  RunSeconds(1.5);
  Click({0, 0});
  Input::Press(KeyCode::Escape);
  RunFrames(3);
  EXPECT_EQ(Told(), "-0.2 +tip -tip 27 ");
}

TEST_F(UIEventsTest, EachFingerHasItsOwnPressAndACanceledOneDoesNotClick) {
  Watch(AddTarget({-100, 0, 100, 100}));
  Watch(AddTarget({100, 0, 100, 100}), "B");
  // Selection is shared by the fingers, presses are not: the second finger takes the selection
  // away, yet lifting the first still clicks its target. Losing the focus ends the second press
  // without a click.
  Send(Kind::TouchDown, {-100, 0}, 1);
  Send(Kind::TouchDown, {100, 0}, 2);
  Send(Kind::TouchUp, {-100, 0}, 1);
  Send(Kind::FocusLost, {});
  EXPECT_EQ(Told(), "+select +press -select +Bselect +Bpress -press click -Bpress ");
}

TEST_F(UIEventsTest, AHandlerMayDestroyItsObjectOrFail) {
  const LogCapture log;
  // The first entry throws. The error must end up in the log, and the second entry must still run.
  AddTarget({0, 0, 100, 100}, 0).AddComponent<UIButton>()->onClick->items = {
      New<EventDelegate>([] { throw Error("broken handler"); }), New<EventDelegate>(Note("next"))};
  // This target lies in front and destroys itself while its own handler is running. The rest of
  // that drag must find no receiver, so "next" is told once, by the later click that reaches the
  // button.
  UIEventListener::Get(AddTarget({0, 0, 100, 100}, 1)).onPress = [](Handle<SceneObject> self, bool) {
    self->DestroyNow();
  };
  Fling({0, 0}, {40, 0});
  Click({0, 0});
  EXPECT_EQ(Told(), "next ");
  EXPECT_EQ(log.Count("broken handler"), 1);
}

TEST_F(UIEventsTest, AnAddDelegateReplacesTheOnDelegateAndBothGoWithTheListener) {
  SceneObject& object = AddTarget({0, 0, 100, 100});
  Script script;
  script.Set("object", object);
  // While addClick is set it is called in place of onClick, with the context ahead of the object.
  // Set to nil, it gives way to onClick again, and Clear drops both along with the context. The
  // local click function runs two frames so that the input is handled before the checks.
  script.Run(R"(
    local context, got = {}
    local listener = UIEventListener.Add(object, context)
    expect(UIEventListener.Get(object), listener)
    listener.onClick = function(...) got = {"on", ...} end
    listener.addClick = function(...) got = {"add", ...} end
    local function click() got = nil Host.Input.Click(Host.Vector2(200, 200)) frames(2) end
    click() expect(got[1], "add") expect(got[2], context) expect(got[3], object)
    listener.addClick = nil
    click() expect(got[1], "on") expect(got[2], object)
    listener:Clear()
    click() expect(got, nil) expect(listener.delegateObject, nil)
  )");

  // The listener gets the table twice, as context and as parameter. Once its object is destroyed,
  // the count must be back to the one owner held here.
  const Ref<LuaTable> shared = script.state().NewTable();
  UIEventListener::Add(object, shared).parameter = shared;
  object.DestroyNow();
  EXPECT_EQ(shared->ownerCount(), 1);
  EXPECT_TRUE(shared->isAlive());
}

TEST_F(UIEventsTest, OnlyDragsPassADisabledCollider) {
  SceneObject& object = Watch(AddTarget({0, 0, 100, 100}));
  UIEventListener& listener = UIEventListener::Get(object);
  listener.onDrag = Note("drag");
  // A second collider beside the target's own. GetComponent finds the first one until that is
  // destroyed, then this one, so the steps below go through disabled, enabled and none at all.
  object.AddComponent<BoxCollider2D>();
  const auto tryAll = [&] {
    listener.OnClick();
    listener.OnDragStart();
    listener.OnDrag({});
    listener.OnDragOver();
    listener.OnDragEnd();
    return Told();
  };
  object.GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(tryAll(), "start drag end ");
  object.GetComponent<Collider>()->DestroyNow();
  EXPECT_EQ(tryAll(), "click start drag over end ");
  object.GetComponent<Collider>()->DestroyNow();
  EXPECT_EQ(tryAll(), "start drag end ");
  listener.needsActiveCollider = false;
  EXPECT_EQ(tryAll(), "click start drag over end ");
}

TEST_F(UIEventsTest, ATabSwipeIsLongerThanTwentyPixels) {
  AddTarget({0, 0, 200, 200}).AddComponent<DragTabEventHandler>()->onDragTabEvent = [&](bool toRight) {
    story += toRight ? "right " : "left ";
  };
  RunFrames();
  // The limit itself is not a swipe: both flings of 20 are ignored, 21 goes right and -21 goes
  // left.
  for (const float length : {20, 21, 20, -21}) Fling({0, 0}, {length, 0});
  EXPECT_EQ(Told(), "right left ");
}

TEST_F(UIEventsTest, ATriggerServesSceneObjectsThatTheUiDoesNotCover) {
  const auto eye = SceneObject::Create();
  eye->transform().SetPosition({100, 0, -10});
  // A lower depth than the UI camera, so the UI is asked first and the house gets what it leaves
  // over.
  eye->AddComponent<Camera>()->depth = camera->depth - 1;
  eye->AddComponent<UICamera>()->eventType = UICamera::EventType::World;
  const auto house = SceneObject::Create();
  house->transform().SetPosition({100, 0, 0});
  house->AddComponent<BoxCollider>();
  UEventTriggerListener& listener = UEventTriggerListener::Get(*house);
  listener.onEnter = Note("enter");
  listener.onExit = Note("exit");
  listener.onDown = Note("down");
  listener.onUp = Note("up");
  listener.onClick = Note("click");
  listener.onSelect = Note("select");

  Click({0, 0});
  EXPECT_FALSE(UICamera::isOverUI());
  AddTarget({0, 0, 100, 100});
  // The house stays selected while the new target covers it, so it hears exit and then update. The
  // handler is taken off before the second click, whose frames would add further words; that click
  // goes to the target and tells nothing.
  listener.onUpdateSelect = Note("update");
  MoveTo({0, 0});
  listener.onUpdateSelect = nullptr;
  Click({0, 0});
  EXPECT_EQ(Told(), "enter select down up click exit update ");
}

TEST_F(UIEventsTest, EachCopyOfATemplateHasItsOwnStoredEntries) {
  const GameFolder game({{"ResourcesData/LuaScript/GameLuaMain.lua", "function main() return {} end"},
                         {"Resources/Button.prefab", R"({"layer": 5, "components": [
      {"class": "UITexture", "width": 100, "height": 100},
      {"class": "BoxCollider", "size": [100, 100, 0]},
      {"class": "UIButton", "onClick": [
        {"target": ".#UITexture", "methodName": "SetDimensions", "oneShot": true,
         "parameters": [{"value": 7}, {"sceneObject": ".", "field": "layer"}]}]}]})"}});
  game.PackAndOpen();
  const SceneObject& original = *BuiltinResources::LoadTemplate("Button");
  const auto idle = UITree::AddCopy(root->sceneObject(), original);
  idle->transform().SetLocalPosition({150, 0, 0});
  const auto clicked = UITree::AddCopy(root->sceneObject(), original);

  // The stored call becomes SetDimensions(7, 5): 7 is the literal value and 5 the layer read from
  // the clicked copy. Being one-shot, the entry then leaves that copy's list. The idle copy keeps
  // its size and its entry, so neither target nor list may be shared between copies.
  Click({0, 0});
  EXPECT_EQ(clicked->GetComponent<UIWidget>()->localSize(), (Vector2{7, 5}));
  EXPECT_EQ(clicked->GetComponent<UIButton>()->onClick->Count(), 0);
  EXPECT_EQ(idle->GetComponent<UIWidget>()->width(), 100);
  EXPECT_EQ(idle->GetComponent<UIButton>()->onClick->Count(), 1);
}

TEST_F(UIEventsTest, AnEntryThatFiresItselfEndsInAnError) {
  const LogCapture log;
  const auto button = Add<UIButton>();
  // The first entry calls the very method that fires the list. The nesting has to be cut off with
  // one logged error, not a stack overflow, and the unknown method name has to be reported as
  // well.
  button->onClick->items = {New<EventDelegate>(button, "OnClick"), New<EventDelegate>(button, "Missing")};
  button->OnClick();
  EXPECT_EQ(log.Count("nested too deeply"), 1);
  EXPECT_THAT(log.text(), HasSubstr("names Missing"));
}

TEST(LuaEventDelegateTest, AListHoldsOneAdapterEntryBesideItsOwn) {
  const LogCapture log;
  Script script;
  script.Set("list", New<EventList>());
  // A list keeps the first adapter entry: further Adds succeed but change nothing, so "first:" is
  // what fires. Remove takes out that entry whatever function it is given, here one that was never
  // added, and spares an adapter entry put in by hand. The list counts from 0, so list[1] is the
  // second entry. Collecting garbage before firing shows that the list itself keeps its entries
  // alive.
  script.Run(R"(
    local Adapter, self, story = GameFrameWork.LuaEventDelegate, {name = "self"}, ""
    local function note(word) return function(value) story = story .. word .. (value and value.name or "") .. " " end end
    local function fire() story = "" collectgarbage() EventDelegate.Execute(list) return story end
    expect(Adapter.Add(nil, print, self), nil)
    Adapter.Remove(nil, print)

    EventDelegate.Add(list, note("own"))
    assert(Adapter.Add(list, note("first:"), self))
    assert(Adapter.Add(list, note("second:"), {}))
    Adapter(list, note("third:"), {})
    expect(list[1].luaTableObject, self)
    expect(fire(), "own first:self ") expect(fire(), "own first:self ")

    list:Add(Adapter(note("loose:"), self).evt)
    Adapter.Remove(list, print) Adapter.Remove(list, print)
    expect(fire(), "own loose:self ")
  )");
  EXPECT_EQ(log.Count("Attempting to add a callback to a list that's null"), 1);
}

}  // namespace
}  // namespace motte::test
