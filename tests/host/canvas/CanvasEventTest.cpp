/*
 * Sends pointer input to canvases and checks who hears of it: buttons, pointer listeners, a
 * drop-down, controls loaded from a template and a script. Input goes the whole way through the
 * event system, so frames have to run before its effects are checked. Callbacks write what they
 * hear into lists, and the order of the entries is part of what is checked. The fixture sets the
 * display to 200 by 100 for each test, and without a scaler a unit is a pixel, so click positions
 * can be read off the areas.
 */
#include "CanvasKit.h"
#include "host/assets/BuiltinResources.h"
#include "host/canvas/Button.h"
#include "host/canvas/CanvasGroup.h"
#include "host/canvas/CanvasText.h"
#include "host/canvas/Dropdown.h"
#include "host/canvas/EventSystem.h"
#include "host/canvas/PointerListener.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/input/Input.h"
#include "host/render/Screen.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

using Kind = InputEvent::Kind;

class CanvasEventTest : public Test {
 protected:
  CanvasEventTest() { Screen::SetDisplaySize(200, 100); }

  // The listener has its own copy of the name but holds `clicks` by reference, so the vector has
  // to outlive the last click on the button.
  static Handle<Button> AddButton(Component& parent, Rect area, std::string name, std::vector<std::string>& clicks) {
    const Handle<CanvasImage> image = AddImage(parent, area, kWhite, name);
    const Handle<Button> button = image->sceneObject().AddComponent<Button>();
    button->onClick->AddListener([&clicks, name] { clicks.push_back(name); });
    return button;
  }
  // Runs two frames after the click, so callers can check its effects at once.
  static void Click(Vector2 position) {
    Input::Click(position);
    RunFrames(2);
  }
  // Presses at the first point, moves to each point in turn with a frame apiece, and releases at
  // the last. The first move goes to the place of the press and so has no length. The release
  // comes a frame after the last move and at the same place, so it adds no delta of its own. The
  // path needs at least one point, since both its ends are dereferenced.
  static void Drag(std::initializer_list<Vector2> path) {
    Input::Deliver({.kind = Kind::PointerDown, .position = *path.begin()});
    RunFrames();
    for (const Vector2 point : path) {
      Input::Deliver({.kind = Kind::PointerMove, .position = point});
      RunFrames();
    }
    Input::Deliver({.kind = Kind::PointerUp, .position = *(path.end() - 1)});
    RunFrames();
  }
  /// Writes what reaches the object into `heard`.
  static void Listen(SceneObject& object, std::vector<std::string>& heard, bool withDrag = true) {
    const Handle<PointerListener> listener = PointerListener::Get(object);
    // Makes the callback for one kind of event. The closure copies the name and `what`, which are
    // gone once `Listen` returns; `heard` is only referred to and has to live as long as the
    // listener can be called.
    const auto note = [&heard, name = object.name](std::string what) {
      return [&heard, name, what](const Ref<PointerEvent>& event) {
        heard.push_back(fmt::format("{} {} {},{}", name, what, event->delta.x, event->delta.y));
      };
    };
    listener->onPointerDown = note("down");
    listener->onPointerUp = note("up");
    // An object without drag callbacks leaves the drag to a parent that has them, which the test
    // with a button inside a panel relies on.
    if (!withDrag) return;
    listener->onBeginDrag = note("begin");
    listener->onDrag = note("drag");
    listener->onEndDrag = note("end");
  }

  std::vector<std::string> clicks;
  LogCapture log;
};

TEST_F(CanvasEventTest, AClickReachesTheTopButtonThatTakesIt) {
  const Handle<Canvas> lower = MakeCanvas(0), upper = MakeCanvas(5);
  const Handle<Button> back = AddButton(*lower, {0, 0, 100, 100}, "back", clicks);
  const Handle<Button> front = AddButton(*upper, {50, 0, 100, 100}, "front", clicks);
  // A sibling of front, not its child: it lies over front because it was added later, so (70, 20),
  // which is in both, goes to badge.
  const Handle<Button> badge = AddButton(*upper, {60, 10, 20, 20}, "badge", clicks);
  // A picture that takes no clicks passes them to the button that it lies on.
  AddImage(*badge, {0, 0, 5, 5}, kRed, "Star");

  // The point (61, 11) is on the star and counts for badge. The last, at x 190, is beyond front's
  // right edge at 150 and hits nothing, so five clicks leave four entries.
  for (const Vector2 point : {Vector2{20, 50}, Vector2{120, 50}, Vector2{70, 20}, Vector2{61, 11}, Vector2{190, 50}}) {
    Click(point);
  }
  EXPECT_THAT(clicks, ElementsAre("back", "front", "badge", "badge"));
  EXPECT_EQ(EventSystem::Raycast({190, 50}), Handle<SceneObject>());

  // What lets the pointer through is skipped; what is not interactable takes the click and drops it.
  clicks.clear();
  front->sceneObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  // In both buttons, as back reaches to 100 and front begins at 50. This click passes through
  // front to back; the next one stops at back, whose group has switched it off by then.
  Click({90, 50});
  back->sceneObject().AddComponent<CanvasGroup>()->interactable = false;
  Click({90, 50});
  front->sceneObject().GetComponent<CanvasGroup>()->blocksRaycasts = true;
  front->interactable = false;
  Click({120, 50});
  EXPECT_THAT(clicks, ElementsAre("back"));
  // The button's own flag was not changed; the answer comes from the group on its object.
  EXPECT_FALSE(back->IsInteractable());
}

TEST_F(CanvasEventTest, AReleaseAwayFromThePressIsNoClick) {
  const Handle<Canvas> canvas = MakeCanvas();
  AddButton(*canvas, {0, 0, 50, 50}, "left", clicks);
  AddButton(*canvas, {100, 0, 50, 50}, "right", clicks);
  Input::Deliver({.kind = Kind::PointerDown, .position = {10, 10}});
  RunFrames();
  Input::Deliver({.kind = Kind::PointerUp, .position = {110, 10}});
  RunFrames();
  EXPECT_THAT(clicks, IsEmpty());
  // Back over the button that took the press, it counts.
  Input::Deliver({.kind = Kind::PointerDown, .position = {10, 10}});
  // No frame runs between the press and this move, nor between the return and the release, so the
  // events have to be taken in the order in which they were delivered. Nothing here listens for
  // drags, so wandering off does not end the press.
  Input::Deliver({.kind = Kind::PointerMove, .position = {110, 10}});
  RunFrames(2);
  Input::Deliver({.kind = Kind::PointerMove, .position = {12, 10}});
  Input::Deliver({.kind = Kind::PointerUp, .position = {12, 10}});
  RunFrames(2);
  EXPECT_THAT(clicks, ElementsAre("left"));
}

TEST_F(CanvasEventTest, PressesReleasesAndDragsCarryTheirDeltas) {
  const Handle<Canvas> canvas = MakeCanvas();
  const Handle<CanvasImage> panel = AddImage(*canvas, {0, 0, 200, 100}, kWhite, "panel");
  std::vector<std::string> heard;
  Listen(panel->sceneObject(), heard);

  // Moves below the threshold are no drag.
  Drag({{10, 10}, {14, 10}, {30, 10}, {30, 25}});
  // The move of 4 is too short to begin a drag. The next one does, and its delta is 16, counted
  // from the last position, not 20 from the press. Begin and the first drag come from the same
  // move and carry the same delta.
  EXPECT_THAT(heard, ElementsAre("panel down 0,0", "panel begin 16,0", "panel drag 16,0", "panel drag 0,15",
                                 "panel up 0,0", "panel end 0,0"));

  // A press on a button inside goes to the button's own listener; the drag to the panel ends it, and no click follows.
  heard.clear();
  const Handle<Button> button = AddButton(*panel, {100, 0, 50, 50}, "button", clicks);
  Listen(button->sceneObject(), heard, false);
  Drag({{110, 10}, {130, 10}, {110, 10}});
  // The button's up comes with the move that begins the drag, hence its 20,0, and not with the
  // release, which only the panel hears as the end. The path returns to 110, over the button, so
  // it is the drag and not the place that prevents the click.
  EXPECT_THAT(heard, ElementsAre("button down 0,0", "button up 20,0", "panel begin 20,0", "panel drag 20,0",
                                 "panel drag -20,0", "panel end 0,0"));
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(CanvasEventTest, ATemplateCallsAMethodAndListenersComeAndGo) {
  const Handle<Canvas> canvas = MakeCanvas();
  const Handle<Button> first = AddButton(*canvas, {0, 0, 50, 50}, "first", clicks);
  const Handle<Button> second = AddButton(*canvas, {100, 0, 50, 50}, "second", clicks);
  const auto call = New<CanvasCall>();
  call->target = second;
  call->method = "Press";
  first->onClick->calls.push_back(call);
  Click({10, 10});
  // The call was added after the button's own listener but runs before it: pressing first presses
  // second, and then first's listener is told.
  EXPECT_THAT(clicks, ElementsAre("second", "first"));

  int extra = 0;
  // Kept in a variable so that the same listener can be given to both AddListener and
  // RemoveListener; a closure cannot be compared with another one.
  const ClickEvent::Listener counting = {first.get(), [&extra] { ++extra; }};
  first->onClick->AddListener(counting);
  // The call counts as a listener here, beside the one from AddButton and the counting one.
  EXPECT_EQ(first->onClick->listenerCount(), 3);
  Click({10, 10});
  first->onClick->RemoveListener(counting);
  Click({10, 10});
  EXPECT_EQ(extra, 1);
  // This drops the call as well, so the click below no longer presses second either.
  first->onClick->RemoveAllListeners();
  clicks.clear();
  Click({10, 10});
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_EQ(first->onClick->listenerCount(), 0);
}

TEST_F(CanvasEventTest, ADropDownOpensItsListAndChoosesByClicks) {
  const Handle<Canvas> canvas = MakeCanvas();
  const Handle<CanvasImage> box = AddImage(*canvas, {0, 80, 100, 20}, kWhite, "Dropdown");
  const Handle<Dropdown> dropdown = box->sceneObject().AddComponent<Dropdown>();
  const Handle<CanvasText> caption = AddRect(*box, {0, 0, 100, 20}, "Label")->sceneObject().AddComponent<CanvasText>();
  const Handle<RectTransform> list = AddRect(*box, {0, -60, 100, 60}, "Template");
  // The box begins at y 80, the list 60 below it at 20, and this item 40 up in the list, from 60
  // to 80. With 20 to an item, Middle lies from 40 to 60, where the click at (50, 50) finds it.
  const Handle<CanvasImage> item = AddImage(*list, {0, 40, 100, 20}, kWhite, "Item");
  item->sceneObject().AddComponent<Button>();
  const Handle<CanvasText> itemText = AddRect(*item, {0, 0, 100, 20}, "Text")->sceneObject().AddComponent<CanvasText>();
  // The template itself stays hidden; what opens is looked up from the canvas under a name of its
  // own.
  list->sceneObject().SetActive(false);
  dropdown->templateRect = list;
  dropdown->captionText = caption;
  dropdown->itemText = itemText;
  std::vector<int> chosen;
  dropdown->onValueChanged->AddListener([&chosen](int value) { chosen.push_back(value); });

  dropdown->AddOptions({"Low", "Middle", "High"});
  EXPECT_EQ(caption->text, "Low");
  Click({50, 90});
  ASSERT_TRUE(dropdown->isExpanded());
  const Handle<Transform> shown = canvas->transform().Find("Dropdown List");
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->Find("Item 2: High"));
  EXPECT_EQ(shown->Find("Item 1: Middle")->Find("Text")->sceneObject().GetComponent<CanvasText>()->text, "Middle");

  // The items lie one below another, from the top of the list.
  Click({50, 50});
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(caption->text, "Middle");
  EXPECT_THAT(chosen, ElementsAre(1));

  // A click beside the list closes it, and the button under the blocker does not hear of it.
  AddButton(*canvas, {150, 0, 50, 50}, "other", clicks);
  Click({50, 90});
  EXPECT_TRUE(dropdown->isExpanded());
  Click({170, 10});
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_THAT(chosen, ElementsAre(1));
  // The same point again: with the list closed the blocker is gone, and the button gets the click.
  Click({170, 10});
  EXPECT_THAT(clicks, ElementsAre("other"));

  // Beyond the three options, so the value is held to the last index, 2.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->value(), 2);
  dropdown->ClearOptions();
  EXPECT_EQ(caption->text, "");
  // SetValue told the listener about the 2, while clearing the options told it nothing.
  EXPECT_THAT(chosen, ElementsAre(1, 2));
}

TEST_F(CanvasEventTest, ATemplateAuthorsACanvasAndItsControls) {
  // The file has to be written before LoadTemplate asks for it, by its path under resources and
  // without the extension. References in it are paths from the object that holds them, with the
  // component's class after the #: from Ok, `../Cancel#Button` is the button of its sibling.
  Files::Write(Roots::package + "/resources/UI/Panel.prefab", R"({
    "components": [
      {"class": "Canvas", "sortingOrder": 3},
      {"class": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [100, 50]},
      {"class": "CanvasGroup", "alpha": 0.5}
    ],
    "children": [
      {"name": "Ok", "components": [
        {"class": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [40, 20],
         "anchoredPosition": [-5, 5]},
        {"class": "CanvasImage", "color": "#ff0000"},
        {"class": "Button", "onClick": {"calls": [{"target": "../Cancel#Button", "method": "Press"}]}}
      ]},
      {"name": "Cancel", "components": [{"class": "Button", "interactable": false}]},
      {"name": "Choice", "components": [
        {"class": "Dropdown", "captionText": "./Label#CanvasText", "options": [{"text": "A"}, {"text": "B"}],
         "value": 1}
      ], "children": [
        {"name": "Label", "components": [{"class": "CanvasText", "fontSize": 10, "raycastTarget": false}]}
      ]}
    ]
  })");
  const Handle<SceneObject> panel = SceneObject::Instantiate(*BuiltinResources::LoadTemplate("UI/Panel"));
  ASSERT_TRUE(panel);
  const Handle<Canvas> canvas = panel->GetComponent<Canvas>();
  EXPECT_EQ(canvas->sortingOrder, 3);
  // 200 by 100 pixels over a reference of 100 by 50.
  EXPECT_EQ(canvas->scaleFactor(), 2);
  const Handle<RectTransform> ok = panel->transform().Find("Ok")->sceneObject().GetComponent<RectTransform>();
  const auto corners = ok->GetWorldCorners();
  // Anchor and pivot are both the lower right corner. In units the right edge is 100 - 5 = 95 and
  // the left one 95 - 40 = 55, with y from 5 to 25; twice that is 110 to 190 and 10 to 50.
  EXPECT_THAT(corners[0], IsNear(Vector3{110, 10, 0}));
  EXPECT_THAT(corners[2], IsNear(Vector3{190, 50, 0}));

  // The copy's call reaches the copy's other button, which refuses it.
  const Handle<Button> cancel = panel->transform().Find("Cancel")->sceneObject().GetComponent<Button>();
  cancel->onClick->AddListener([this] { clicks.push_back("cancel"); });
  Click({150, 30});
  EXPECT_THAT(clicks, IsEmpty());
  cancel->interactable = true;
  Click({150, 30});
  EXPECT_THAT(clicks, ElementsAre("cancel"));

  const Handle<Dropdown> choice = panel->transform().Find("Choice")->sceneObject().GetComponent<Dropdown>();
  EXPECT_EQ(choice->value(), 1);
  // The caption follows the value from the template without a click or a call to SetValue.
  EXPECT_EQ(choice->captionText->text, "B");
  EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.5F);
}

TEST_F(CanvasEventTest, ScriptsListenToButtonsAndDrags) {
  const Handle<Canvas> canvas = MakeCanvas();
  AddImage(*canvas, {0, 0, 100, 100}, kWhite, "Area");
  Script script;
  // The counting function is kept in a local because Lua compares functions by identity, and
  // RemoveListener has to get the one that was added. Press then leaves the count at 1. Assigning
  // to onClick has to fail with an error that names it. In the drag, one move from 10 to 40 gives
  // one event with a delta of 30; the earlier click must have added none.
  script.Run(R"(
    local area = Host.SceneObject.Find("Area")
    local button = area:AddComponent(Host.Button)
    clicks, moved = 0, {}
    local counting = function() clicks = clicks + 1 end
    button.onClick:AddListener(counting)
    Host.PointerListener.Get(area).onDrag = function(event) moved[#moved + 1] = event.delta.x end
    Host.Input.Click(Host.Vector2(10, 10))
    frames(2)
    expect(clicks, 1)
    button.onClick:RemoveListener(counting)
    button:Press()
    expect(clicks, 1)
    expect(Host.EventSystem.Raycast(Host.Vector2(10, 10)), area)
    fails("onClick", function() button.onClick = nil end)

    Host.Input.PointerDown(Host.Vector2(10, 10))
    frames(1)
    Host.Input.PointerMove(Host.Vector2(40, 10))
    frames(1)
    Host.Input.PointerUp(Host.Vector2(40, 10))
    frames(1)
    expect(#moved, 1)
    expect(moved[1], 30)
  )");
}

}  // namespace
}  // namespace motte::test
