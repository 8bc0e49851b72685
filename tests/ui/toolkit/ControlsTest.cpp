#include <fmt/format.h>

#include <variant>

#include "host/device/Clipboard.h"
#include "host/scene/Clock.h"
#include "support/InteractiveUI.h"
#include "support/Script.h"
#include "ui/toolkit/controls/UIButton.h"
#include "ui/toolkit/controls/UIDragDropLuaCallItem.h"
#include "ui/toolkit/controls/UIInput.h"
#include "ui/toolkit/controls/UISlider.h"
#include "ui/toolkit/controls/UIToggle.h"
#include "ui/toolkit/events/UIEventListener.h"
#include "ui/toolkit/layout/UIGrid.h"
#include "ui/toolkit/layout/UITable.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/UIPropertyTweener.h"
#include "ui/toolkit/tweens/UITweenPlayer.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte::test {
namespace {

class UIControlsTest : public Test, protected InteractiveUI {
 protected:
  Action Note(std::string word) {
    return [this, word] { story += word + " "; };
  }
  static std::vector<Vector2> PlacesUnder(const Component& parent) {
    std::vector<Vector2> places;
    for (const auto& child : parent.transform().children()) places.push_back(child->localPosition().xy());
    return places;
  }

  std::string story;
};

TEST_F(UIControlsTest, AButtonShowsItsStateAndTakesNoClickWhileDisabled) {
  SceneObject& object = AddTarget({0, 0, 100, 100});
  const auto widget = object.GetComponent<UIWidget>();
  const auto button = object.AddComponent<UIButton>();
  button->pressed = {0.5F, 0.5F, 0.5F, 1};
  EventDelegate::Add(*button->onClick, [&] { story += UIButton::current == button ? "click " : "?"; });
  widget->SetColor({1, 0.5F, 0, 0.5F});

  Press({0, 0});
  RunSeconds(0.25);
  EXPECT_EQ(widget->color(), (Color{0.5F, 0.25F, 0, 0.5F}));
  Release({0, 0});
  EXPECT_EQ(button->state(), UIButton::State::Hover);
  widget->SetColor({0, 1, 0, 1});
  MoveTo({150, 0});
  RunSeconds(0.25);
  EXPECT_EQ(widget->color(), (Color{0, 1, 0, 1}));

  button->SetIsEnabled(false);
  Click({0, 0});
  EXPECT_EQ(widget->color(), button->disabledColor);
  button->SetIsEnabled(true);
  EXPECT_EQ(widget->color(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(story, "click ");
}

TEST_F(UIControlsTest, AButtonSwapsSprites) {
  const auto sprite = Add<UISprite>();
  sprite->SetSpriteName("up");
  const auto button = AddTarget({0, 0, 100, 100}).AddComponent<UIButton>();
  button->tweenTarget = sprite->sceneObject();
  button->pressedSprite = "down";
  Press({0, 0});
  EXPECT_EQ(sprite->spriteName(), "down");
  MoveTo({150, 0});
  EXPECT_EQ(sprite->spriteName(), "up");
  MoveTo({0, 0});
  button->SetNormalSprite("other");
  EXPECT_EQ(sprite->spriteName(), "down");
  Release({0, 0});
  EXPECT_EQ(sprite->spriteName(), "other");
}

TEST_F(UIControlsTest, ACopiedButtonKeepsTheLookThatItIsGivenBeforeItIsShown) {
  const auto sprite = Add<UISprite>();
  sprite->sceneObject().AddComponent<UIButton>();
  sprite->sceneObject().SetActive(false);
  const auto copy = SceneObject::Instantiate(sprite->sceneObject(), root->transform())->GetComponent<UISprite>();
  copy->SetSpriteName("icon");
  copy->SetColor(kBlack);
  copy->sceneObject().SetActive(true);
  EXPECT_EQ(copy->spriteName(), "icon");
  EXPECT_EQ(copy->color(), kBlack);
}

TEST_F(UIControlsTest, OneToggleOfAGroupIsOn) {
  std::vector<Handle<UIToggle>> toggles;
  for (const float x : {-100, 100}) {
    const auto toggle = toggles.emplace_back(AddTarget({x, 0, 50, 50}).AddComponent<UIToggle>());
    toggle->group = 1;
    toggle->activeSprite = AddBox(kWhite, {0, 0, 10, 10}, 1, toggle);
    EventDelegate::Add(*toggle->onChange, [this, x] { story += fmt::format("{}:{} ", x, UIToggle::current->value()); });
  }
  toggles[0]->SetValue(true);
  RunFrames();
  EXPECT_EQ(std::exchange(story, ""), "-100:true 100:false ");
  EXPECT_EQ(toggles[1]->activeSprite->alpha(), 0);

  Click({100, 0});
  Click({100, 0});
  RunSeconds(0.25);
  EXPECT_EQ(story, "-100:false 100:true ");
  EXPECT_EQ(UIToggle::GetActiveToggle(1), toggles[1]);
  EXPECT_EQ(toggles[0]->activeSprite->alpha(), 0);
  EXPECT_EQ(toggles[1]->activeSprite->alpha(), 1);

  toggles[1]->optionCanBeNone = true;
  Click({100, 0});
  EXPECT_FALSE(UIToggle::GetActiveToggle(1));
}

TEST_F(UIControlsTest, ABarDrawsItsShareAndCarriesItsThumb) {
  const auto bar = Add<UIProgressBar>();
  const auto fill = AddBox(kWhite, {0, 0, 200, 20}, 0, bar);
  bar->foregroundWidget = fill;
  bar->thumb = AddBox(kWhite, {0, 0, 10, 10}, 1, bar)->transform();
  bar->SetValue(0.25F);
  EXPECT_EQ(fill->drawRegion(), (Vector4{0, 0, 0.25F, 1}));
  EXPECT_THAT(bar->thumb->localPosition(), IsNear(Vector3{-50, 0, 0}));

  bar->fillDirection = UIProgressBar::FillDirection::TopToBottom;
  bar->numberOfSteps = 5;
  bar->SetValue(0.7F);
  EXPECT_EQ(fill->drawRegion(), (Vector4{0, 0.25F, 1, 1}));
  fill->SetStyle(UIBasicSprite::Style::Filled);
  bar->SetValue(-3);
  EXPECT_EQ(fill->fillAmount(), 0);
}

TEST_F(UIControlsTest, ASliderFollowsThePointerFromItsTrackOrItsThumb) {
  SceneObject& track = AddTarget({0, 0, 200, 20});
  const auto slider = track.AddComponent<UISlider>();
  slider->foregroundWidget = AddBox(kWhite, {0, 0, 200, 20}, 1, slider);
  slider->thumb = AddTarget({0, 0, 20, 60}, 2, slider).transform();
  slider->onDragFinished = Note("finished");
  UIEventListener::Get(track).onChange = [this](Handle<SceneObject>) { story += "change "; };
  RunFrames();

  Click({-50, 0});
  EXPECT_NEAR(slider->value(), 0.25F, 1e-3F);
  EXPECT_EQ(story, "change finished ");
  Drag({-50, 25}, {180, 90});
  EXPECT_EQ(slider->value(), 1);
}

class UIInputTest : public UIControlsTest {
 protected:
  UIInputTest() {
    field->label = label;
    label->SetDimensions(200, 30);
    label->SetPivot(UIWidget::Pivot::Left);
    label->transform().SetLocalPosition({-100, 0, 0});
    label->SetText("Your name");
    RunFrames();
  }
  /// Each entry is a text or a key.
  std::string Enter(std::initializer_list<std::variant<const char*, KeyCode>> strokes) {
    for (const auto& stroke : strokes) {
      if (const auto* key = std::get_if<KeyCode>(&stroke)) {
        Input::Press(*key);
      } else {
        Input::Type(std::get<const char*>(stroke));
      }
    }
    RunFrames(2 * static_cast<int>(strokes.size()));
    return field->value();
  }

  Handle<UIInput> field = AddTarget({0, 0, 200, 30}).AddComponent<UIInput>();
  Handle<UILabel> label = Add<UILabel>({}, field);
};

TEST_F(UIInputTest, EditsWhileItIsSelected) {
  using enum KeyCode;
  EventDelegate::Add(*field->onSubmit, [&] { story += UIInput::current->value(); });
  EXPECT_EQ(Enter({"lost"}), "");
  EXPECT_EQ(label->text(), "Your name");

  Click({0, 0});
  EXPECT_TRUE(Input::wantsText());
  EXPECT_EQ(Enter({"a中[b]", Left, Left, Left, Backspace, "文", Home, Delete, End, "!", Return}), "文[b]!");
  EXPECT_EQ(label->processedText(), "文[b]!");
  EXPECT_EQ(story, "文[b]!");

  Click({-99, 0});
  Clipboard::SetText("x\ny");
  Input::Deliver({.kind = InputEvent::Kind::KeyDown, .key = Control});
  EXPECT_EQ(Enter({KeyCode{'v'}}), "xy文[b]!");
  EXPECT_EQ(label->transform().childCount(), 1);

  Click({0, 150});
  field->SetValue("");
  EXPECT_FALSE(UIInput::selection || Input::wantsText());
  EXPECT_EQ(label->text(), "Your name");
  EXPECT_EQ(label->transform().childCount(), 0);
}

TEST_F(UIInputTest, KeepsWhatItsRulesAllow) {
  using enum UIInput::Validation;
  const std::pair<UIInput::Validation, const char*> kCases[] = {
      {None, "-1.a中-"}, {Integer, "-123"}, {Float, "-1.23"}, {Alphanumeric, "1a2Z3"}};
  field->characterLimit = 6;
  for (const auto& [validation, kept] : kCases) {
    field->validation = validation;
    field->SetValue("-1.a\t中-2.Z_3");
    EXPECT_EQ(field->value(), kept);
  }
  field->inputType = UIInput::InputType::Password;
  field->SetValue("abc");
  EXPECT_EQ(label->text(), "***");
}

TEST_F(UIInputTest, ALongLineScrollsWithTheCursor) {
  label->SetMaxLineCount(1);
  label->SetOverflowMethod(UILabel::Overflow::ClampContent);
  field->SetIsSelected(true);
  Enter({"start of a line that is far too long for its end"});
  EXPECT_THAT(label->processedText(), AllOf(EndsWith("its end"), Not(HasSubstr("start"))));
  Enter({KeyCode::Home});
  EXPECT_THAT(label->processedText(), StartsWith("start"));
}

TEST_F(UIInputTest, KeyboardEnterLeavesAnotherCurrentFieldCurrent) {
  const auto other = Add<UIInput>();
  EventDelegate::Add(*field->onSubmit, Note("submit"));
  EventDelegate::Add(*field->onKeyboardEnter, [&] { story += UIInput::current == field ? "own " : "other "; });
  EventDelegate::Add(*other->onSubmit, {field.get(), &UIInput::KeyBoardEnter});
  field->KeyBoardEnter();
  EXPECT_FALSE(UIInput::current);
  other->Submit();
  field->SetIsSelected(true);
  field->sceneObject().SetActive(false);
  field->KeyBoardEnter();
  EXPECT_EQ(story, "own other ");
  EXPECT_FALSE(UIInput::selection);
}

TEST_F(UIControlsTest, ADraggedItemJoinsTheContainerThatItIsDroppedOn) {
  const auto home = Add<UIGrid>({-100, 0});
  const auto item = AddTarget({0, 0, 40, 40}, 5, home).AddComponent<UIDragDropItem>();
  item->restriction = UIDragDropItem::Restriction::Horizontal;
  item->dragRoot = root->transform();
  const auto slot = AddTarget({100, 0, 80, 80}).AddComponent<UIDragDropContainer>();
  slot->sceneObject().AddComponent<UIGrid>();

  Pull({-100, 0}, {-100, 100});
  EXPECT_FALSE(item->isDragging());
  Release({-100, 100});
  Pull({-90, 0}, {0, 20});
  EXPECT_THAT(item->transform().localPosition(), IsNear(Vector3{-10, 20, 0}));
  Release({0, 20});
  EXPECT_THAT(PlacesUnder(*home), ElementsAre(Vector2{}));
  Drag({-100, 0}, {120, 10});
  EXPECT_THAT(PlacesUnder(*slot), ElementsAre(Vector2{}));
  EXPECT_TRUE(item->GetComponent<Collider>()->enabled());
}

TEST_F(UIControlsTest, ADropCallbackGetsTheItemAndTheSurface) {
  const auto item = AddTarget({-100, 0, 40, 40}, 5).AddComponent<UIDragDropLuaCallItem>();
  SceneObject& surface = AddTarget({100, 0, 80, 80});
  Values got;
  item->SetLuaReleaseFunc([&](Handle<Transform> dropped, Handle<SceneObject> on) { got = {dropped, on}; });
  Drag({-100, 0}, {100, 0});
  EXPECT_THAT(got, ElementsAre(Value(&item->transform()), Value(&surface)));
  EXPECT_EQ(item->transform().localPosition(), Vector3{});
}

TEST_F(UIControlsTest, AGridPlacesActiveChildrenOnCellsWhenAsked) {
  const auto grid = Add<UIGrid>();
  for (const char* name : {"c", "hidden", "a", "b"}) Add<UIWidget>({7, 7}, grid, name);
  grid->transform().Find("hidden")->sceneObject().SetActive(false);
  grid->cellWidth = 10;
  grid->cellHeight = 20;
  grid->maxPerLine = 2;
  grid->onReposition = Note("done");
  RunFrames(2);
  EXPECT_THAT(PlacesUnder(*grid), ElementsAre(Vector2{0, 0}, Vector2{7, 7}, Vector2{10, 0}, Vector2{0, -20}));

  grid->arrangement = UIGrid::Arrangement::Vertical;
  grid->sorting = UILayout::Sorting::Alphabetic;
  grid->pivot = UIWidget::Pivot::Center;
  grid->SetRepositionNow(true);
  RunFrames(2);
  EXPECT_THAT(PlacesUnder(*grid), ElementsAre(Vector2{5, 10}, Vector2{7, 7}, Vector2{-5, 10}, Vector2{-5, -10}));
  EXPECT_EQ(story, "done done ");
}

TEST_F(UIControlsTest, AScriptsOrderMayContradictItself) {
  const auto grid = Add<UIGrid>();
  for (int index = 0; index < 40; ++index) Add<UIWidget>({}, grid, std::to_string(index));
  Script script;
  script.Set("grid", grid);
  script.Run(R"(
    grid.sorting = UILayout.Sorting.Custom
    grid.onCustomSort = function(a, b) return b.sceneObject.name - a.sceneObject.name end
    expect(grid:GetChildList()[1].sceneObject.name, "39")
    grid.onCustomSort = function() return -1 end
    expect(#grid:GetChildList(), 40)
  )");
}

TEST_F(UIControlsTest, ATableSizesItsCellsByTheirWidgets) {
  const auto table = Add<UITable>();
  for (const Vector2 size : {Vector2{40, 10}, {20, 30}, {10, 20}}) AddBox(kWhite, {0, 0, size.x, size.y}, 0, table);
  table->columns = 2;
  table->padding = {1, 2};
  table->Reposition();
  EXPECT_THAT(PlacesUnder(*table),
              ElementsAre(IsNear(Vector2{21, -7}), IsNear(Vector2{53, -17}), IsNear(Vector2{6, -46})));
  table->direction = UITable::Direction::Up;
  table->pivot = UIWidget::Pivot::BottomLeft;
  table->cellAlignment = UIWidget::Pivot::Center;
  table->Reposition();
  EXPECT_THAT(PlacesUnder(*table),
              ElementsAre(IsNear(Vector2{21, 17}), IsNear(Vector2{53, 17}), IsNear(Vector2{21, 46})));
}

TEST_F(UIControlsTest, ATweenerPlaysOnceLoopsOrSwingsOnRealTime) {
  Clock::SetTimeScale(0);
  using enum UITweener::Style;
  for (const auto& [style, expected] : {std::pair(Once, 8.0F), {Loop, 2.0F}, {PingPong, 6.0F}}) {
    const auto tweener = Add<UITweenPosition>();
    tweener->to = {8, 0, 0};
    tweener->style = style;
    tweener->delay = 0.5F;
    EventDelegate::Add(*tweener->onFinished, Note("finished"));
    RunSeconds(1.75);
    EXPECT_EQ(tweener->value().x, expected);
    EXPECT_EQ(tweener->enabled(), style != Once);
  }
  EXPECT_EQ(story, "finished ");
}

TEST_F(UIControlsTest, APlayerWaitsForItsWholeGroup) {
  SceneObject& popup = AddBox(kWhite, {0, 0, 10, 10})->sceneObject();
  popup.SetActive(false);
  const auto fade = popup.AddComponent<UITweenAlpha>();
  fade->from = 0;
  popup.AddComponent<UITweenScale>()->duration = 0.5F;
  const auto other = popup.AddComponent<UITweenSize>();
  other->tweenGroup = 1;
  other->SetEnabled(false);
  const auto player = AddTarget({100, 0, 50, 50}).AddComponent<UITweenPlayer>();
  player->tweenTarget = popup;
  player->trigger = UITweenPlayer::Trigger::Click;
  player->playDirection = UITweenPlayer::Direction::Toggle;
  player->disableWhenFinished = UITweenPlayer::DisableCondition::AfterReverse;
  EventDelegate::Add(*player->onFinished, [&] { story += fmt::format("{} ", fade->value()); });

  Click({100, 0});
  RunSeconds(1.5);
  EXPECT_TRUE(popup.activeSelf());
  Click({100, 0});
  RunSeconds(1.5);
  EXPECT_FALSE(popup.activeSelf());
  EXPECT_EQ(story, "1 0 ");
  EXPECT_EQ(other->value(), (Vector2{10, 10}));
}

}  // namespace
}  // namespace motte::test
