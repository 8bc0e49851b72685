#include "host/core/Describe.h"
#include "ui/toolkit/controls/UIButton.h"
#include "ui/toolkit/controls/UIDragDropLuaCallItem.h"
#include "ui/toolkit/controls/UIInput.h"
#include "ui/toolkit/controls/UIPanelSpring.h"
#include "ui/toolkit/controls/UIScrollBar.h"
#include "ui/toolkit/controls/UIScrollCenter.h"
#include "ui/toolkit/controls/UIScrollDragger.h"
#include "ui/toolkit/controls/UIScrollView.h"
#include "ui/toolkit/controls/UIToggle.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/text/UILabel.h"

namespace motte {
namespace {

constexpr unsigned kBoth = kScript | kStored;

template <UIScrollView::Notification UIScrollView::* kNotification>
void Assign(UIScrollView& view, const UIScrollView::Notification::Listener& listener) {
  (view.*kNotification).Assign(listener);
}

void DescribeButtons(Types& types) {
  using State = UIButton::State;
  types.Enum<State>(
      "UIButton.State",
      {{"Normal", State::Normal}, {"Hover", State::Hover}, {"Pressed", State::Pressed}, {"Disabled", State::Disabled}});
  types.Class<UIButton, UIEventReceiver>("UIButton")
      .StaticField("current", &UIButton::current, kScript | kReadOnly)
      .Field("tweenTarget", &UIButton::tweenTarget, kBoth)
      .Field("hover", &UIButton::hover, kBoth)
      .Field("pressed", &UIButton::pressed, kBoth)
      .Field("disabledColor", &UIButton::disabledColor, kBoth)
      .Field("duration", &UIButton::duration, kBoth)
      .Field("hoverSprite", &UIButton::hoverSprite, kBoth)
      .Field("pressedSprite", &UIButton::pressedSprite, kBoth)
      .Field("disabledSprite", &UIButton::disabledSprite, kBoth)
      .Field("onClick", &UIButton::onClick, kBoth)
      // Not stored: in a template the widget's own look is the normal one.
      .Property("defaultColor", &UIButton::defaultColor, &UIButton::SetDefaultColor)
      .Property("normalSprite", &UIButton::normalSprite, &UIButton::SetNormalSprite)
      .Property("isEnabled", &UIButton::isEnabled, &UIButton::SetIsEnabled)
      .Property("state", &UIButton::state);

  types.Class<UIToggle, UIEventReceiver>("UIToggle")
      .StaticField("current", &UIToggle::current, kScript | kReadOnly)
      .Field("group", &UIToggle::group, kBoth)
      .Field("optionCanBeNone", &UIToggle::optionCanBeNone, kBoth)
      .Field("activeSprite", &UIToggle::activeSprite, kBoth)
      .Field("instantTween", &UIToggle::instantTween, kBoth)
      .Field("onChange", &UIToggle::onChange, kBoth)
      .Property("value", &UIToggle::value, &UIToggle::SetValue, kBoth)
      .Method("Set", &UIToggle::Set)
      .Defaults(true)
      .StaticMethod("GetActiveToggle", &UIToggle::GetActiveToggle);
}

void DescribeBars(Types& types) {
  using FillDirection = UIProgressBar::FillDirection;
  types.Enum<FillDirection>("UIProgressBar.FillDirection", {{"LeftToRight", FillDirection::LeftToRight},
                                                            {"RightToLeft", FillDirection::RightToLeft},
                                                            {"BottomToTop", FillDirection::BottomToTop},
                                                            {"TopToBottom", FillDirection::TopToBottom}});
  types.Class<UIProgressBar, UIEventReceiver>("UIProgressBar")
      .StaticField("current", &UIProgressBar::current, kScript | kReadOnly)
      .Field("foregroundWidget", &UIProgressBar::foregroundWidget, kBoth)
      .Field("backgroundWidget", &UIProgressBar::backgroundWidget, kBoth)
      .Field("thumb", &UIProgressBar::thumb, kBoth)
      .Field("fillDirection", &UIProgressBar::fillDirection, kBoth)
      .Field("numberOfSteps", &UIProgressBar::numberOfSteps, kBoth)
      .Field("onChange", &UIProgressBar::onChange, kBoth)
      .Property("value", &UIProgressBar::value, &UIProgressBar::SetValue, kBoth)
      .Method("ForceUpdate", &UIProgressBar::ForceUpdate);
  types.Class<UISlider, UIProgressBar>("UISlider").Field("onDragFinished", &UISlider::onDragFinished);
  types.Class<UIScrollBar, UISlider>("UIScrollBar")
      .Property("barSize", &UIScrollBar::barSize, &UIScrollBar::SetBarSize, kBoth);
}

void DescribeInput(Types& types) {
  using InputType = UIInput::InputType;
  types.Enum<InputType>("UIInput.InputType", {{"Standard", InputType::Standard}, {"Password", InputType::Password}});
  using Validation = UIInput::Validation;
  types.Enum<Validation>("UIInput.Validation", {{"None", Validation::None},
                                                {"Integer", Validation::Integer},
                                                {"Float", Validation::Float},
                                                {"Alphanumeric", Validation::Alphanumeric}});
  using OnReturnKey = UIInput::OnReturnKey;
  types.Enum<OnReturnKey>("UIInput.OnReturnKey", {{"Submit", OnReturnKey::Submit}, {"NewLine", OnReturnKey::NewLine}});
  types.Class<UIInput, UIEventReceiver>("UIInput")
      .StaticField("current", &UIInput::current, kScript | kReadOnly)
      .Field("label", &UIInput::label, kBoth)
      .Field("inputType", &UIInput::inputType, kBoth)
      .Field("validation", &UIInput::validation, kBoth)
      .Field("onReturnKey", &UIInput::onReturnKey, kBoth)
      .Field("characterLimit", &UIInput::characterLimit, kBoth)
      .Field("activeTextColor", &UIInput::activeTextColor, kBoth)
      .Field("onSubmit", &UIInput::onSubmit, kBoth)
      .Field("onChange", &UIInput::onChange, kBoth)
      .Field("onKeyboardEnter", &UIInput::onKeyboardEnter, kBoth)
      .Property("value", &UIInput::value, &UIInput::SetValue, kBoth)
      .Property("defaultText", &UIInput::defaultText, &UIInput::SetDefaultText, kBoth)
      .Property("cursorPosition", &UIInput::cursorPosition, &UIInput::SetCursorPosition)
      .Property("isSelected", &UIInput::isSelected, &UIInput::SetIsSelected)
      .Method("Submit", &UIInput::Submit)
      .Method("KeyBoardEnter", &UIInput::KeyBoardEnter)
      .StaticField("selection", &UIInput::selection, kScript | kReadOnly);
}

void DescribeScrolling(Types& types) {
  using Movement = UIScrollView::Movement;
  types.Enum<Movement>("UIScrollView.Movement", {{"Horizontal", Movement::Horizontal},
                                                 {"Vertical", Movement::Vertical},
                                                 {"Unrestricted", Movement::Unrestricted}});
  using DragEffect = UIScrollView::DragEffect;
  types.Enum<DragEffect>("UIScrollView.DragEffect", {{"None", DragEffect::None},
                                                     {"Momentum", DragEffect::Momentum},
                                                     {"MomentumAndSpring", DragEffect::MomentumAndSpring}});
  types.Class<UIScrollView, Component>("UIScrollView")
      .Field("movement", &UIScrollView::movement, kBoth)
      .Field("dragEffect", &UIScrollView::dragEffect, kBoth)
      .Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel, kBoth)
      .Field("disableDragIfFits", &UIScrollView::disableDragIfFits, kBoth)
      .Field("scrollWheelFactor", &UIScrollView::scrollWheelFactor, kBoth)
      .Field("dampenStrength", &UIScrollView::dampenStrength, kBoth)
      .Field("horizontalScrollBar", &UIScrollView::horizontalScrollBar, kBoth)
      .Field("verticalScrollBar", &UIScrollView::verticalScrollBar, kBoth)
      .Field("parmSelf", &UIScrollView::parmSelf)
      .Field("GetmMomentum", &UIScrollView::GetmMomentum)
      .Field("GetmScroll", &UIScrollView::GetmScroll)
      .Property("panel", &UIScrollView::panel)
      .Property("bounds", &UIScrollView::bounds)
      .Property("canMoveHorizontally", &UIScrollView::canMoveHorizontally)
      .Property("canMoveVertically", &UIScrollView::canMoveVertically)
      .Property("shouldMoveHorizontally", &UIScrollView::shouldMoveHorizontally)
      .Property("shouldMoveVertically", &UIScrollView::shouldMoveVertically)
      .Property("isDragging", &UIScrollView::isDragging)
      .Method("InvalidateBounds", &UIScrollView::InvalidateBounds)
      .Method("MoveRelative", &UIScrollView::MoveRelative)
      .Method("SetDragAmount", &UIScrollView::SetDragAmount)
      .Method("ResetPosition", &UIScrollView::ResetPosition)
      .Method("RestrictWithinBounds", &UIScrollView::RestrictWithinBounds)
      .Method("DisableSpring", &UIScrollView::DisableSpring)
      .Method("Halt", &UIScrollView::Halt)
      .Method("Press", &UIScrollView::Press)
      .Method("Drag", &UIScrollView::Drag)
      .Method("Scroll", &UIScrollView::Scroll)
      .Method("UpdateScrollbars", &UIScrollView::UpdateScrollbars)
      .Defaults(true)
      .Property("onDragStarted", nullptr, &Assign<&UIScrollView::onDragStarted>)
      .Property("onDragFinished", nullptr, &Assign<&UIScrollView::onDragFinished>)
      .Property("onMomentumMove", nullptr, &Assign<&UIScrollView::onMomentumMove>)
      .Property("onStoppedMoving", nullptr, &Assign<&UIScrollView::onStoppedMoving>);

  types.Class<UIPanelSpring, Component>("UIPanelSpring")
      .Field("target", &UIPanelSpring::target, kBoth)
      .Field("strength", &UIPanelSpring::strength, kBoth)
      .Field("onFinished", &UIPanelSpring::onFinished)
      .StaticMethod("Begin", &UIPanelSpring::Begin);
  types.Class<UIScrollDragger, UIEventReceiver>("UIScrollDragger")
      .Field("scrollView", &UIScrollDragger::scrollView, kBoth);
  types.Class<UIScrollCenter, Component>("UIScrollCenter")
      .Field("springStrength", &UIScrollCenter::springStrength, kBoth)
      .Field("nextPageThreshold", &UIScrollCenter::nextPageThreshold, kBoth)
      .Field("onCenter", &UIScrollCenter::onCenter)
      .Field("onFinished", &UIScrollCenter::onFinished)
      .Property("centeredObject", &UIScrollCenter::centeredObject)
      .Method("Recenter", &UIScrollCenter::Recenter)
      .Method("CenterOn", &UIScrollCenter::CenterOn);
}

void DescribeDragAndDrop(Types& types) {
  using Restriction = UIDragDropItem::Restriction;
  types.Enum<Restriction>("UIDragDropItem.Restriction", {{"None", Restriction::None},
                                                         {"Horizontal", Restriction::Horizontal},
                                                         {"Vertical", Restriction::Vertical},
                                                         {"PressAndHold", Restriction::PressAndHold}});
  types.Class<UIDragDropItem, UIEventReceiver>("UIDragDropItem")
      .Field("restriction", &UIDragDropItem::restriction, kBoth)
      .Field("pressAndHoldDelay", &UIDragDropItem::pressAndHoldDelay, kBoth)
      .Field("dragRoot", &UIDragDropItem::dragRoot, kBoth)
      .Property("isDragging", &UIDragDropItem::isDragging);
  types.Class<UIDragDropContainer, Component>("UIDragDropContainer")
      .Field("reparentTarget", &UIDragDropContainer::reparentTarget, kBoth);
  types.Class<UIDragDropLuaCallItem, UIDragDropItem>("UIDragDropLuaCallItem")
      .Unlisted()
      .Method("SetLuaReleaseFunc", &UIDragDropLuaCallItem::SetLuaReleaseFunc, kNative);
}

}  // namespace

void DescribeUiToolkitControls(Types& types) {
  DescribeButtons(types);
  DescribeBars(types);
  DescribeInput(types);
  DescribeScrolling(types);
  DescribeDragAndDrop(types);
}

}  // namespace motte
