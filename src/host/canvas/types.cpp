/*
 * Tells the type registry which canvas classes, enumerations and events scripts can use, and under
 * which names. One function outside the unnamed namespace runs four steps in turn, for layout,
 * graphics, events and controls, and each step adds its entries to the same `Types`. An entry is a
 * chain of calls that ties a script name to a C++ member, getter and setter pair or lambda. The
 * strings are what scripts refer to, so renaming one changes the script interface even when the
 * C++ member keeps its name.
 */
#include "host/canvas/Button.h"
#include "host/canvas/Canvas.h"
#include "host/canvas/CanvasGroup.h"
#include "host/canvas/CanvasImage.h"
#include "host/canvas/CanvasScaler.h"
#include "host/canvas/CanvasText.h"
#include "host/canvas/Dropdown.h"
#include "host/canvas/EventSystem.h"
#include "host/canvas/PointerListener.h"
#include "host/canvas/RectTransform.h"
#include "host/core/Describe.h"
#include "host/core/List.h"
#include "host/render/Sprite.h"
#include "host/scene/SceneObject.h"
#include "host/text/Font.h"

namespace motte::inline host {
namespace {

// Describes one event class. The event types share this list of members, so a member added here
// must exist on every `E` it is used with. `listenerCount` has a getter and no setter.
template <class E>
void DescribeEvent(Types& types, std::string name) {
  // The builder's type depends on `E`, so the compiler needs the word `template` before
  // `Constructor<>` to read it as a template call.
  types.Class<E>(std::move(name))
      .template Constructor<>()
      .Method("AddListener", &E::AddListener)
      .Method("RemoveListener", &E::RemoveListener)
      .Method("RemoveAllListeners", &E::RemoveAllListeners)
      .Method("Invoke", &E::Invoke)
      .Property("listenerCount", &E::listenerCount)
      .Field("calls", &E::calls, kScriptStored);
}

// Covers placement, canvases, scaling and groups. A type can be described once per `Types`, by
// name and by C++ type, so a class listed here must not appear in the other steps.
void DescribeLayout(Types& types) {
  // The layout values are properties with setters, not plain fields, so a write by name runs
  // `SetAnchorMin` and its siblings instead of changing memory behind the class's back. `rect` has
  // no setter: change the values it is listed with instead.
  types.Class<RectTransform, Component>("Host.RectTransform")
      .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin, kScriptStored)
      .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax, kScriptStored)
      .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot, kScriptStored)
      .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, kScriptStored)
      .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition,
                kScriptStored)
      .Property("rect", &RectTransform::rect)
      .Method("GetWorldCorners",
              [](const RectTransform& self) {
                const auto corners = self.GetWorldCorners();
                // The corners are copied into a std::vector because `Convert` has a rule for that
                // type, which gives scripts a sequence from 1. A class without a rule of its own
                // would arrive as a `Boxed` struct.
                return std::vector<Vector3>(corners.begin(), corners.end());
              })
      .Method("Contains", &RectTransform::Contains);

  // `scaleFactor` is a getter alone here, while `CanvasScaler` below has a writable field of the
  // same name. `rectTransform` is returned as a `Handle`, whose shape is nullable, so a script has
  // to expect none.
  types.Class<Canvas, Component>("Host.Canvas")
      .StaticProperty("roots", &Canvas::roots)
      .Field("sortingOrder", &Canvas::sortingOrder, kScriptStored)
      .Property("scaleFactor", &Canvas::scaleFactor)
      .Property("isRootCanvas", &Canvas::isRootCanvas)
      .Property("rectTransform", [](Canvas& self) { return Handle<RectTransform>(self.rectTransform()); });

  // The enumeration is nested in C++, and its script name repeats that with a dot. Values travel
  // as int32 and `Convert` does not check them against this list, so code that switches on the
  // mode must cope with a number that has no name here.
  types.Enum<CanvasScaler::ScaleMode>("Host.CanvasScaler.ScaleMode",
                                      {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                       {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
  types.Class<CanvasScaler, Component>("Host.CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode, kScriptStored)
      .Field("scaleFactor", &CanvasScaler::scaleFactor, kScriptStored)
      .Field("referenceResolution", &CanvasScaler::referenceResolution, kScriptStored)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, kScriptStored)
      .Method("ScaleFor", &CanvasScaler::ScaleFor);

  types.Class<CanvasGroup, Component>("Host.CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha, kScriptStored)
      .Field("interactable", &CanvasGroup::interactable, kScriptStored)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts, kScriptStored);
}

void DescribeGraphics(Types& types) {
  // Holds what images and texts have in common. `CanvasImage` and `CanvasText` name `Graphic` as
  // their base and list just their own members, so a member meant for both belongs here.
  types.Class<Graphic, Component>("Host.Graphic")
      .Field("color", &Graphic::color, kScriptStored)
      .Field("raycastTarget", &Graphic::raycastTarget, kScriptStored)
      .Property("rectTransform", [](Graphic& self) { return Handle<RectTransform>(self.rectTransform()); });

  types.Class<CanvasImage, Graphic>("Host.CanvasImage")
      .Field("sprite", &CanvasImage::sprite, kScriptStored)
      .Field("texture", &CanvasImage::texture, kScriptStored)
      .Field("uvRect", &CanvasImage::uvRect, kScriptStored)
      .Method("SetNativeSize", &CanvasImage::SetNativeSize);

  // Each name is paired with its enumerator, so the number a script sees comes from the C++
  // enumeration and not from the position in this list. Reordering the lines changes no value, but
  // a new enumerator needs a line here to get a name.
  types.Enum<TextAnchor>("Host.TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                             {"UpperCenter", TextAnchor::UpperCenter},
                                             {"UpperRight", TextAnchor::UpperRight},
                                             {"MiddleLeft", TextAnchor::MiddleLeft},
                                             {"MiddleCenter", TextAnchor::MiddleCenter},
                                             {"MiddleRight", TextAnchor::MiddleRight},
                                             {"LowerLeft", TextAnchor::LowerLeft},
                                             {"LowerCenter", TextAnchor::LowerCenter},
                                             {"LowerRight", TextAnchor::LowerRight}});
  types.Enum<HorizontalWrapMode>("Host.HorizontalWrapMode",
                                 {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  types.Enum<VerticalWrapMode>("Host.VerticalWrapMode",
                               {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
  // The wrap modes and the anchor are described above under their own names, and the fields here
  // use those types. `preferredWidth` and `preferredHeight` are getters without setters, so they
  // can be read but not assigned.
  types.Class<CanvasText, Graphic>("Host.CanvasText")
      .Field("text", &CanvasText::text, kScriptStored)
      .Field("font", &CanvasText::font, kScriptStored)
      .Field("fontSize", &CanvasText::fontSize, kScriptStored)
      .Field("lineSpacing", &CanvasText::lineSpacing, kScriptStored)
      .Field("alignment", &CanvasText::alignment, kScriptStored)
      .Field("horizontalOverflow", &CanvasText::horizontalOverflow, kScriptStored)
      .Field("verticalOverflow", &CanvasText::verticalOverflow, kScriptStored)
      .Method("CountVisibleCharacters", &CanvasText::CountVisibleCharacters)
      .Property("preferredWidth", &CanvasText::preferredWidth)
      .Property("preferredHeight", &CanvasText::preferredHeight);
}

void DescribeEvents(Types& types) {
  // Has a constructor entry, so a call can be built from nothing and then given its `target` and
  // `method`.
  types.Class<CanvasCall>("Host.CanvasCall")
      .Constructor<>()
      .Field("target", &CanvasCall::target, kScriptStored)
      .Field("method", &CanvasCall::method, kScriptStored);
  // Another event type needs one more line like these, with a name and a C++ type that are both
  // unused. Describing `ClickEvent` again under a second name would still throw, because the
  // registry also keys on the C++ type.
  DescribeEvent<ClickEvent>(types, "Host.ClickEvent");
  DescribeEvent<ValueChangedEvent>(types, "Host.ValueChangedEvent");

  // The six kinds match the six handler fields of `PointerListener` below, in the same order:
  // `Down` goes with `onPointerDown`, and `EndDrag` with `onEndDrag`. A new kind needs a look at
  // both lists.
  types.Enum<PointerEventKind>("Host.PointerEventKind", {{"Down", PointerEventKind::Down},
                                                         {"Up", PointerEventKind::Up},
                                                         {"Click", PointerEventKind::Click},
                                                         {"BeginDrag", PointerEventKind::BeginDrag},
                                                         {"Drag", PointerEventKind::Drag},
                                                         {"EndDrag", PointerEventKind::EndDrag}});
  // Every field is marked read-only, so a handler can look at the event but not alter it through
  // these entries. No constructor is listed either, unlike for `CanvasCall`.
  types.Class<PointerEvent>("Host.PointerEvent")
      .Field("position", &PointerEvent::position, kScript | kReadOnly)
      .Field("delta", &PointerEvent::delta, kScript | kReadOnly)
      .Field("pressPosition", &PointerEvent::pressPosition, kScript | kReadOnly)
      .Field("button", &PointerEvent::button, kScript | kReadOnly)
      .Field("dragging", &PointerEvent::dragging, kScript | kReadOnly)
      .Field("pointerPress", &PointerEvent::pointerPress, kScript | kReadOnly)
      .Field("pointerDrag", &PointerEvent::pointerDrag, kScript | kReadOnly)
      .Field("hitObject", &PointerEvent::hitObject, kScript | kReadOnly);

  // The handler fields leave the access argument at its default, whereas the events of `Button`
  // and `Dropdown` pass `kScriptStored | kReadOnly`. Keep that difference in mind when moving a
  // handler from one style to the other.
  types.Class<PointerListener, Component>("Host.PointerListener")
      .StaticMethod("Get", &PointerListener::Get)
      .Field("onPointerDown", &PointerListener::onPointerDown)
      .Field("onPointerUp", &PointerListener::onPointerUp)
      .Field("onPointerClick", &PointerListener::onPointerClick)
      .Field("onBeginDrag", &PointerListener::onBeginDrag)
      .Field("onDrag", &PointerListener::onDrag)
      .Field("onEndDrag", &PointerListener::onEndDrag);

  // Everything listed is static, so scripts need no instance. `dragThreshold` is an instance
  // member in C++, and its two lambdas bridge that by calling `instance()` on each read and write
  // instead of holding on to a reference.
  types.Class<EventSystem>("Host.EventSystem")
      .StaticMethod("Raycast", &EventSystem::Raycast)
      .StaticMethod("IsPointerOverGraphic", &EventSystem::IsPointerOverGraphic)
      .StaticProperty(
          "dragThreshold", [] { return EventSystem::instance().dragThreshold; },
          [](float pixels) { EventSystem::instance().dragThreshold = pixels; });
}

void DescribeControls(Types& types) {
  // `onClick` is read-only as a field, so the event object stays in place, while listeners come
  // and go through the event's own `AddListener` and `RemoveListener`.
  types.Class<Button, Component>("Host.Button")
      .Field("interactable", &Button::interactable, kScriptStored)
      .Field("onClick", &Button::onClick, kScriptStored | kReadOnly)
      .Method("IsInteractable", &Button::IsInteractable)
      .Method("Press", &Button::Press);

  types.Class<DropdownOption>("Host.DropdownOption")
      .Constructor<>()
      .Field("text", &DropdownOption::text, kScriptStored)
      .Field("image", &DropdownOption::image, kScriptStored);
  // Each list instantiation is a separate C++ type, so it needs an entry and a name of its own.
  // Only the constructor is added here; element access such as `Count`, `Get` and `Add` is
  // declared on `ListBase`, in terms of `Value`.
  types.Class<List<Ref<DropdownOption>>, ListBase>("Host.DropdownOptionList").Constructor<>();
  // The script name `template` maps to `templateRect`, since `template` is a reserved word in C++.
  // Assigning `value` calls `SetValue`, so it has the same effects as that call;
  // `SetValueWithoutNotify` is offered as a separate method.
  types.Class<Dropdown, Component>("Host.Dropdown")
      .Field("interactable", &Dropdown::interactable, kScriptStored)
      .Field("options", &Dropdown::options, kScriptStored)
      .Field("template", &Dropdown::templateRect, kScriptStored)
      .Field("captionText", &Dropdown::captionText, kScriptStored)
      .Field("captionImage", &Dropdown::captionImage, kScriptStored)
      .Field("itemText", &Dropdown::itemText, kScriptStored)
      .Field("itemImage", &Dropdown::itemImage, kScriptStored)
      .Property("value", &Dropdown::value, &Dropdown::SetValue, kScriptStored)
      .Field("onValueChanged", &Dropdown::onValueChanged, kScriptStored | kReadOnly)
      .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
      .Method("AddOptions", &Dropdown::AddOptions)
      .Method("AddOption", &Dropdown::AddOption)
      .Method("ClearOptions", &Dropdown::ClearOptions)
      .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide)
      .Property("isExpanded", &Dropdown::isExpanded)
      .Method("IsInteractable", &Dropdown::IsInteractable);
}

}  // namespace

// Call this once for each `Types`. A second call on the same one throws at its first entry, with
// "Host.RectTransform is described twice".
void DescribeHostCanvas(Types& types) {
  DescribeLayout(types);
  DescribeGraphics(types);
  DescribeEvents(types);
  DescribeControls(types);
}

}  // namespace motte::inline host
