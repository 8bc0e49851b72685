/*
 * Runs the listeners of a widget event, each either a callback or a method looked up by name on a
 * component. The static `Execute` copies the list, drops spent entries from the original, then
 * runs the copy through the member `Execute`, which resolves the parameters anew at each call.
 * `Add` and `Remove` find entries by their callback.
 */
#include "ui/toolkit/events/EventDelegate.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Type.h"
#include "host/scene/SceneObject.h"

namespace motte {
namespace {

/// Entries that fire each other must end in an error, not in a stack overflow.
constexpr int kMaxDepth = 50;

const Member& MemberOf(const Value& object, std::string_view name) {
  const Member* member = object.type() ? object.type()->Find(name) : nullptr;
  if (!member) throw Error(fmt::format("An event entry names {}, which {} does not have", name, object.Describe()));
  return *member;
}

auto Find(EventList& list, const Action& callback) {
  return std::ranges::find_if(list.items,
                              [&](const Ref<EventDelegate>& each) { return each && each->Equals(callback); });
}

}  // namespace

Value EventDelegate::Parameter::Resolve() const {
  // A source without a type makes `MemberOf` throw when `field` is set, so the entry fails.
  Value source = component ? Value(component) : sceneObject ? Value(sceneObject) : value;
  return field.empty() ? source : MemberOf(source, field).Get(source);
}

bool EventDelegate::isValid() const { return _callback || (target && !methodName.empty()); }

bool EventDelegate::Execute() {
  if (!isValid()) return false;
  if (_callback) {
    _callback();
    return true;
  }

  const Member& method = MemberOf(target, methodName);
  Values arguments;
  for (const Ref<Parameter>& parameter : parameters) arguments.push_back(parameter ? parameter->Resolve() : Value());
  // Pads with nil up to what the first overload requires: one parameter for a method that needs
  // three becomes three arguments. The max keeps surplus arguments from being cut off.
  if (!method.OverloadFor(arguments.size()) && !method.overloads.empty()) {
    arguments.resize(std::max(arguments.size(), method.overloads.front().requiredCount()));
  }
  method.Call(target, arguments);
  return true;
}

void EventDelegate::Execute(const Ref<EventList>& list) {
  if (!list || list->items.empty()) return;
  static int depth = 0;
  if (depth >= kMaxDepth) return Log::Error("Event entries are nested too deeply");

  // The copy lets a listener change the list while it runs. One-shot entries leave before any
  // call, so a nested run of the same list does not fire them again.
  const std::vector<Ref<EventDelegate>> entries = list->items;
  std::erase_if(list->items, [](const Ref<EventDelegate>& each) { return !each || each->oneShot || !each->isValid(); });
  ++depth;
  for (const Ref<EventDelegate>& entry : entries) {
    if (entry) LogFailureOf([&] { entry->Execute(); });
  }
  --depth;
}

Ref<EventDelegate> EventDelegate::Add(EventList& list, const Action& callback, bool oneShot) {
  // An entry that is already there keeps its own `oneShot`; the argument counts for a new one
  // only.
  if (const auto present = Find(list, callback); present != list.items.end()) return *present;
  auto entry = New<EventDelegate>(callback);
  entry->oneShot = oneShot;
  list.items.push_back(entry);
  return entry;
}

Ref<EventDelegate> EventDelegate::Set(EventList& list, const Action& callback) {
  list.items = {New<EventDelegate>(callback)};
  return list.items.front();
}

bool EventDelegate::Remove(EventList& list, const Action& callback) {
  const auto present = Find(list, callback);
  if (present == list.items.end()) return false;
  list.items.erase(present);
  return true;
}

}  // namespace motte
