/*
 * Registers the event classes with the type table, each C++ member under the quoted name that
 * scripts use. `DescribeUiToolkitEvents` is the entry point: it registers the receiver base, runs
 * three local helpers for delegates, listener and camera, and then adds the trigger classes. The
 * flags on a field set its access: settings carry `kScriptStored`, and callbacks that can be
 * assigned but not read carry `kScript | kWriteOnly`. Only the `Types` object passes between the
 * steps, and a base described here comes before its subclasses.
 */
#include "host/core/Describe.h"
#include "host/core/List.h"
#include "host/render/Camera.h"
#include "ui/toolkit/events/DragTabEventHandler.h"
#include "ui/toolkit/events/UEventTriggerListener.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/events/UIEventListener.h"

namespace motte {
namespace {

void DescribeEventDelegate(Types& types) {
  using Parameter = EventDelegate::Parameter;
  // The nested type gets a dotted name, and the empty constructor lets a script build a parameter
  // and then fill in its fields.
  types.Class<Parameter>("EventDelegate.Parameter")
      .Constructor<>()
      .Field("component", &Parameter::component, kScriptStored)
      .Field("sceneObject", &Parameter::sceneObject, kScriptStored)
      .Field("value", &Parameter::value, kScriptStored)
      .Field("field", &Parameter::field, kScriptStored);

  // Scripts know `EventList` as `EventDelegateList`. Only a constructor is added here; the rest is
  // what `ListBase` offers.
  types.Class<EventList, ListBase>("EventDelegateList").Constructor<>();
  // An entry can be made empty, from an action, or from a component and a method name. `Execute`
  // is both a method of one entry and a static function over a list, so each lambda picks one of
  // the two. `Add`, `Set` and `Remove` dereference the script's reference, so they need a list to
  // be there. `Defaults(false)` belongs to the `Add` just before it: a call with two arguments
  // gets `oneShot` false. `luaTableObject` is bound without `kScriptStored`, unlike the four
  // fields before it.
  types.Class<EventDelegate>("EventDelegate")
      .Constructor<>()
      .Constructor<Action>()
      .Constructor<Handle<Component>, std::string>()
      .Field("target", &EventDelegate::target, kScriptStored)
      .Field("methodName", &EventDelegate::methodName, kScriptStored)
      .Field("parameters", &EventDelegate::parameters, kScriptStored)
      .Field("oneShot", &EventDelegate::oneShot, kScriptStored)
      .Field("luaTableObject", &EventDelegate::luaTableObject)
      .Property("isValid", &EventDelegate::isValid)
      .Method("Execute", [](EventDelegate& entry) { return entry.Execute(); })
      .StaticMethod("Execute", [](const Ref<EventList>& list) { EventDelegate::Execute(list); })
      .StaticMethod("Add", [](const Ref<EventList>& list, const Action& callback,
                              bool oneShot) { return EventDelegate::Add(*list, callback, oneShot); })
      .Defaults(false)
      .StaticMethod(
          "Set", [](const Ref<EventList>& list, const Action& callback) { return EventDelegate::Set(*list, callback); })
      .StaticMethod("Remove", [](const Ref<EventList>& list, const Action& callback) {
        return EventDelegate::Remove(*list, callback);
      });
}

void DescribeListener(Types& types) {
  using Listener = UIEventListener;
  // The sixteen events come twice, as an `on` and as an `add` field, each bound to its own member,
  // so a new event needs both lines. All 32 are write-only: a script cannot read a callback back
  // to compare or wrap it. Of the listener's fields only `needsActiveCollider` is stored.
  types.Class<Listener, UIEventReceiver>("UIEventListener")
      .StaticMethod("Get", &Listener::Get)
      .StaticMethod("Add", &Listener::Add)
      .Method("Clear", &Listener::Clear)
      .Field("parameter", &Listener::parameter)
      .Field("delegateObject", &Listener::delegateObject)
      .Field("needsActiveCollider", &Listener::needsActiveCollider, kScriptStored)
      .Field("onHover", &Listener::onHover, kScript | kWriteOnly)
      .Field("onPress", &Listener::onPress, kScript | kWriteOnly)
      .Field("onClick", &Listener::onClick, kScript | kWriteOnly)
      .Field("onDoubleClick", &Listener::onDoubleClick, kScript | kWriteOnly)
      .Field("onSelect", &Listener::onSelect, kScript | kWriteOnly)
      .Field("onTooltip", &Listener::onTooltip, kScript | kWriteOnly)
      .Field("onScroll", &Listener::onScroll, kScript | kWriteOnly)
      .Field("onDragStart", &Listener::onDragStart, kScript | kWriteOnly)
      .Field("onDrag", &Listener::onDrag, kScript | kWriteOnly)
      .Field("onDragEnd", &Listener::onDragEnd, kScript | kWriteOnly)
      .Field("onDragOver", &Listener::onDragOver, kScript | kWriteOnly)
      .Field("onDragOut", &Listener::onDragOut, kScript | kWriteOnly)
      .Field("onDrop", &Listener::onDrop, kScript | kWriteOnly)
      .Field("onKey", &Listener::onKey, kScript | kWriteOnly)
      .Field("onChange", &Listener::onChange, kScript | kWriteOnly)
      .Field("onSubmit", &Listener::onSubmit, kScript | kWriteOnly)
      .Field("addHover", &Listener::addHover, kScript | kWriteOnly)
      .Field("addPress", &Listener::addPress, kScript | kWriteOnly)
      .Field("addClick", &Listener::addClick, kScript | kWriteOnly)
      .Field("addDoubleClick", &Listener::addDoubleClick, kScript | kWriteOnly)
      .Field("addSelect", &Listener::addSelect, kScript | kWriteOnly)
      .Field("addTooltip", &Listener::addTooltip, kScript | kWriteOnly)
      .Field("addScroll", &Listener::addScroll, kScript | kWriteOnly)
      .Field("addDragStart", &Listener::addDragStart, kScript | kWriteOnly)
      .Field("addDrag", &Listener::addDrag, kScript | kWriteOnly)
      .Field("addDragEnd", &Listener::addDragEnd, kScript | kWriteOnly)
      .Field("addDragOver", &Listener::addDragOver, kScript | kWriteOnly)
      .Field("addDragOut", &Listener::addDragOut, kScript | kWriteOnly)
      .Field("addDrop", &Listener::addDrop, kScript | kWriteOnly)
      .Field("addKey", &Listener::addKey, kScript | kWriteOnly)
      .Field("addChange", &Listener::addChange, kScript | kWriteOnly)
      .Field("addSubmit", &Listener::addSubmit, kScript | kWriteOnly);
}

void DescribeCamera(Types& types) {
  // No constructor is registered and no field is stored: a script gets a touch from
  // `UICamera.currentTouch` and does not make one.
  types.Class<UITouch>("UITouch")
      .Unlisted()
      .Field("id", &UITouch::id)
      .Field("pos", &UITouch::pos)
      .Field("delta", &UITouch::delta)
      .Field("totalDelta", &UITouch::totalDelta)
      .Field("current", &UITouch::current)
      .Field("pressed", &UITouch::pressed)
      .Field("dragStarted", &UITouch::dragStarted);

  // Comes ahead of the class whose `eventType` field uses it. A value added to the C++ enum needs
  // its own pair here before scripts can name it.
  types.Enum<UICamera::EventType>("UICamera.EventType",
                                  {{"UI", UICamera::EventType::UI}, {"World", UICamera::EventType::World}});
  // `Raycast` gives scripts the object alone: on a miss `value_or` supplies a default `Hit`, and
  // the script gets that hit's object. Of the static properties only `selectedObject` has a
  // setter, so an assignment runs `SetSelectedObject`, while the others can only be read. The
  // static members speak for the state that all cameras share, the stored fields for one camera.
  types.Class<UICamera, Component>("UICamera")
      .StaticMethod("Raycast",
                    [](Vector2 position) { return UICamera::Raycast(position).value_or(UICamera::Hit()).object; })
      .StaticMethod("CancelClick", &UICamera::CancelClick)
      .StaticProperty("isOverUI", &UICamera::isOverUI)
      .StaticProperty("lastWorldPosition", &UICamera::lastWorldPosition)
      .StaticProperty("hoveredObject", &UICamera::hoveredObject)
      .StaticProperty("currentTouch", &UICamera::currentTouch)
      .StaticProperty("selectedObject", &UICamera::selectedObject, &UICamera::SetSelectedObject)
      .Property("cachedCamera", &UICamera::cachedCamera)
      .Field("eventType", &UICamera::eventType, kScriptStored)
      .Field("eventReceiverMask", &UICamera::eventReceiverMask, kScriptStored)
      .Field("allowMultiTouch", &UICamera::allowMultiTouch, kScriptStored)
      .Field("dragThreshold", &UICamera::dragThreshold, kScriptStored)
      .Field("clickThreshold", &UICamera::clickThreshold, kScriptStored)
      .Field("tooltipDelay", &UICamera::tooltipDelay, kScriptStored);
}

}  // namespace

void DescribeUiToolkitEvents(Types& types) {
  // Base of `UIEventListener` and `UIEventTrigger`, and so described ahead of both. `OnClick` and
  // `OnPress` are the only handlers registered on it; others, such as `OnHover`, are left out.
  types.Class<UIEventReceiver, Component>("UIEventReceiver")
      .Unlisted()
      .Method("OnClick", &UIEventReceiver::OnClick, kNative)
      .Method("OnPress", &UIEventReceiver::OnPress, kNative);
  DescribeEventDelegate(types);
  DescribeListener(types);
  DescribeCamera(types);

  // `UIEventTrigger::Trigger` looks these members up at each event, so a script may add entries to
  // a list or assign a whole new one, and the next event runs what is there then.
  types.Class<UIEventTrigger, UIEventReceiver>("UIEventTrigger")
      .Field("onPointerClick", &UIEventTrigger::onPointerClick, kScriptStored)
      .Field("onPointerDown", &UIEventTrigger::onPointerDown, kScriptStored)
      .Field("onPointerUp", &UIEventTrigger::onPointerUp, kScriptStored)
      .Field("onPointerEnter", &UIEventTrigger::onPointerEnter, kScriptStored)
      .Field("onPointerExit", &UIEventTrigger::onPointerExit, kScriptStored)
      .Field("onSelected", &UIEventTrigger::onSelected, kScriptStored)
      .Field("onUpdateSelected", &UIEventTrigger::onUpdateSelected, kScriptStored);
  // Registers no member of its own; what it offers is the seven lists of its base.
  types.Class<UEventTriggerListener, UIEventTrigger>("UEventTriggerListener").Unlisted();
  // The quoted name has a prefix that the C++ class lacks, and a lookup by name needs the full
  // string.
  types.Class<DragTabEventHandler, Component>("GameFrameWork.DragTabEventHandler")
      .Field("onDragTabEvent", &DragTabEventHandler::onDragTabEvent, kScript | kWriteOnly);
}

}  // namespace motte
