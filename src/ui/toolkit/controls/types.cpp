/*
 * Registers the controls with `Types`, pairing a name in text with each member that is exposed.
 * Each Describe function covers one family, its enums ahead of the classes that use them and a
 * base class ahead of those that derive from it here. The names are plain strings, so renaming a
 * C++ member leaves the exposed name as it was. Flags such as `kScriptStored` are chosen entry by
 * entry, and DescribeUiToolkitControls ties the families together.
 */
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

// Taking the member as a template argument gives each notification a plain function of its own,
// which can serve as a property's setter. It ends in Notification::Assign, which replaces just the
// listener that was assigned last, so those that components added, such as UIScrollCenter's, stay.
// An empty listener clears the place.
template <UIScrollView::Notification UIScrollView::* kNotification>
void Assign(UIScrollView& view, const UIScrollView::Notification::Listener& listener) {
  (view.*kNotification).Assign(listener);
}

void DescribeButtons(Types& types) {
  using State = UIButton::State;
  // A value that is added to the C++ enum gets its name only by a new pair here; the same goes for
  // the other enums below.
  types.Enum<State>(
      "UIButton.State",
      {{"Normal", State::Normal}, {"Hover", State::Hover}, {"Pressed", State::Pressed}, {"Disabled", State::Disabled}});
  // `state` has a getter and no setter, so it can be read but not assigned. `current` is marked
  // read-only because it is for the C++ side to set.
  types.Class<UIButton, UIEventReceiver>("UIButton")
      .StaticField("current", &UIButton::current, kScript | kReadOnly)
      .Field("tweenTarget", &UIButton::tweenTarget, kScriptStored)
      .Field("hover", &UIButton::hover, kScriptStored)
      .Field("pressed", &UIButton::pressed, kScriptStored)
      .Field("disabledColor", &UIButton::disabledColor, kScriptStored)
      .Field("duration", &UIButton::duration, kScriptStored)
      .Field("hoverSprite", &UIButton::hoverSprite, kScriptStored)
      .Field("pressedSprite", &UIButton::pressedSprite, kScriptStored)
      .Field("disabledSprite", &UIButton::disabledSprite, kScriptStored)
      .Field("onClick", &UIButton::onClick, kScriptStored)
      // Not stored: in a template the widget's own look is the normal one.
      .Property("defaultColor", &UIButton::defaultColor, &UIButton::SetDefaultColor)
      .Property("normalSprite", &UIButton::normalSprite, &UIButton::SetNormalSprite)
      .Property("isEnabled", &UIButton::isEnabled, &UIButton::SetIsEnabled)
      .Property("state", &UIButton::state);

  // Writing `value` goes through SetValue and so through the whole of Set: the others of the group
  // go off and `onChange` runs. A value that is set before the first frame is kept without a
  // notice, and OnFirstFrame then reports it once. `Set` is the way to change a toggle silently,
  // with false as its second argument; `Defaults(true)` is for calls that leave that argument out.
  types.Class<UIToggle, UIEventReceiver>("UIToggle")
      .StaticField("current", &UIToggle::current, kScript | kReadOnly)
      .Field("group", &UIToggle::group, kScriptStored)
      .Field("optionCanBeNone", &UIToggle::optionCanBeNone, kScriptStored)
      .Field("activeSprite", &UIToggle::activeSprite, kScriptStored)
      .Field("instantTween", &UIToggle::instantTween, kScriptStored)
      .Field("onChange", &UIToggle::onChange, kScriptStored)
      .Property("value", &UIToggle::value, &UIToggle::SetValue, kScriptStored)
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
  // The value, the thumb, the fill direction and `onChange` are described here once. UISlider and
  // UIScrollBar name their base class and list only what they add. `value` is a property rather
  // than a field, so that a write passes through SetValue.
  types.Class<UIProgressBar, UIEventReceiver>("UIProgressBar")
      .StaticField("current", &UIProgressBar::current, kScript | kReadOnly)
      .Field("foregroundWidget", &UIProgressBar::foregroundWidget, kScriptStored)
      .Field("backgroundWidget", &UIProgressBar::backgroundWidget, kScriptStored)
      .Field("thumb", &UIProgressBar::thumb, kScriptStored)
      .Field("fillDirection", &UIProgressBar::fillDirection, kScriptStored)
      .Field("numberOfSteps", &UIProgressBar::numberOfSteps, kScriptStored)
      .Field("onChange", &UIProgressBar::onChange, kScriptStored)
      .Property("value", &UIProgressBar::value, &UIProgressBar::SetValue, kScriptStored)
      .Method("ForceUpdate", &UIProgressBar::ForceUpdate);
  // Unlike the bar's `onChange`, this one is described without `kScriptStored`.
  types.Class<UISlider, UIProgressBar>("UISlider").Field("onDragFinished", &UISlider::onDragFinished);
  // The stored size matters for a bar that stands alone. One that is linked to a scroll view gets
  // a new size from UpdateScrollbars on the view's first frame and after each move: 100 units
  // shown out of 300 make it a third.
  types.Class<UIScrollBar, UISlider>("UIScrollBar")
      .Property("barSize", &UIScrollBar::barSize, &UIScrollBar::SetBarSize, kScriptStored);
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
  // The text and the settings carry `kScriptStored`, while `cursorPosition` and `isSelected`,
  // which belong to the moment of typing, do not. `selection` is static like `current`, so there
  // is one for all inputs, and it is read-only.
  types.Class<UIInput, UIEventReceiver>("UIInput")
      .StaticField("current", &UIInput::current, kScript | kReadOnly)
      .Field("label", &UIInput::label, kScriptStored)
      .Field("inputType", &UIInput::inputType, kScriptStored)
      .Field("validation", &UIInput::validation, kScriptStored)
      .Field("onReturnKey", &UIInput::onReturnKey, kScriptStored)
      .Field("characterLimit", &UIInput::characterLimit, kScriptStored)
      .Field("activeTextColor", &UIInput::activeTextColor, kScriptStored)
      .Field("onSubmit", &UIInput::onSubmit, kScriptStored)
      .Field("onChange", &UIInput::onChange, kScriptStored)
      .Field("onKeyboardEnter", &UIInput::onKeyboardEnter, kScriptStored)
      .Property("value", &UIInput::value, &UIInput::SetValue, kScriptStored)
      .Property("defaultText", &UIInput::defaultText, &UIInput::SetDefaultText, kScriptStored)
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
  // Writing a momentum or a scroll delta other than zero to a view that nobody holds starts a
  // glide on its next frame, without a call to any method. `parmSelf` is read each time a
  // notification is raised, so a later change reaches the listeners already in place. A pointer to
  // a member function carries no default arguments, which is why the default of UpdateScrollbars
  // is repeated by `Defaults(true)`. The four notifications have a null getter: they can be
  // assigned but not read back.
  types.Class<UIScrollView, Component>("UIScrollView")
      .Field("movement", &UIScrollView::movement, kScriptStored)
      .Field("dragEffect", &UIScrollView::dragEffect, kScriptStored)
      .Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel, kScriptStored)
      .Field("disableDragIfFits", &UIScrollView::disableDragIfFits, kScriptStored)
      .Field("scrollWheelFactor", &UIScrollView::scrollWheelFactor, kScriptStored)
      .Field("dampenStrength", &UIScrollView::dampenStrength, kScriptStored)
      .Field("horizontalScrollBar", &UIScrollView::horizontalScrollBar, kScriptStored)
      .Field("verticalScrollBar", &UIScrollView::verticalScrollBar, kScriptStored)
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

  // `Begin` takes the position to arrive at, in the space of the object's parent, and not a
  // distance. To move an object from x = 100 by -40, the target is 60; UIScrollView::SpringBy does
  // this sum for its callers.
  types.Class<UIPanelSpring, Component>("UIPanelSpring")
      .Field("target", &UIPanelSpring::target, kScriptStored)
      .Field("strength", &UIPanelSpring::strength, kScriptStored)
      .Field("onFinished", &UIPanelSpring::onFinished)
      .StaticMethod("Begin", &UIPanelSpring::Begin);
  // Left empty, `scrollView` is looked up among the parents at each press and each turn of the
  // wheel, so an item may be moved to another view.
  types.Class<UIScrollDragger, UIEventReceiver>("UIScrollDragger")
      .Field("scrollView", &UIScrollDragger::scrollView, kScriptStored);
  // `onCenter` runs as the spring sets off, and only if the item is another one than before;
  // `onFinished` runs for each spring that arrives, also when the same item was centred again.
  // Both are single callbacks, so assigning one replaces the one before. `centeredObject` has no
  // setter: CenterOn is the way to choose an item.
  types.Class<UIScrollCenter, Component>("UIScrollCenter")
      .Field("springStrength", &UIScrollCenter::springStrength, kScriptStored)
      .Field("nextPageThreshold", &UIScrollCenter::nextPageThreshold, kScriptStored)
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
  // `isDragging` has a getter only, as in UIScrollView, so a script can watch a drag but not start
  // one by writing to it.
  types.Class<UIDragDropItem, UIEventReceiver>("UIDragDropItem")
      .Field("restriction", &UIDragDropItem::restriction, kScriptStored)
      .Field("pressAndHoldDelay", &UIDragDropItem::pressAndHoldDelay, kScriptStored)
      .Field("dragRoot", &UIDragDropItem::dragRoot, kScriptStored)
      .Property("isDragging", &UIDragDropItem::isDragging);
  types.Class<UIDragDropContainer, Component>("UIDragDropContainer")
      .Field("reparentTarget", &UIDragDropContainer::reparentTarget, kScriptStored);
  // It takes over the entries of UIDragDropItem as its base and adds one method, which is flagged
  // `kNative` instead of being left at the default.
  types.Class<UIDragDropLuaCallItem, UIDragDropItem>("UIDragDropLuaCallItem")
      .Unlisted()
      .Method("SetLuaReleaseFunc", &UIDragDropLuaCallItem::SetLuaReleaseFunc, kNative);
}

}  // namespace

// The one function here that other files can call, as the rest sit in the unnamed namespace. A new
// family of controls stays unknown to `Types` until its function is called from this list.
void DescribeUiToolkitControls(Types& types) {
  DescribeButtons(types);
  DescribeBars(types);
  DescribeInput(types);
  DescribeScrolling(types);
  DescribeDragAndDrop(types);
}

}  // namespace motte
