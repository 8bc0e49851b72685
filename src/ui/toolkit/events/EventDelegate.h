#pragma once

#include "host/core/Callback.h"
#include "host/core/List.h"

namespace motte {

inline namespace host {
class Component;
class SceneObject;
}  // namespace host

class EventDelegate;

/// The listeners of one widget event.
using EventList = List<Ref<EventDelegate>>;

/// An event entry: a callback, or, as templates store it, a component and the name of one of its described methods.
class EventDelegate : public Object {
 public:
  /// An argument of the named method: `component`, or else `sceneObject`, or else `value`.
  class Parameter : public Object {
   public:
    Value Resolve() const;

    Handle<Component> component;
    Handle<SceneObject> sceneObject;
    Value value;
    /// When set, that member of the object is read at each call and passed in its place.
    std::string field;
  };

  EventDelegate() = default;
  explicit EventDelegate(Action callback) : _callback(std::move(callback)) {}
  EventDelegate(Handle<Component> target, std::string methodName) : target(target), methodName(std::move(methodName)) {}

  /// False when there is nothing to call, or no longer.
  bool isValid() const;
  /// Whether the entry was made from that callback.
  bool Equals(const Action& callback) const { return _callback.callable() && _callback == callback; }
  const Action& callback() const { return _callback; }
  /// False when it is not valid. The method gets nil for each argument beyond `parameters`.
  bool Execute();

  /// Runs the entries that the list holds now, in order. A failure is logged and the rest still run. Spent and invalid
  /// entries leave the list. A null list is empty.
  static void Execute(const Ref<EventList>& list);
  /// Gives the list's entry for the callback, which is made unless it is there.
  static Ref<EventDelegate> Add(EventList& list, const Action& callback, bool oneShot = false);
  /// Makes the callback the list's only entry.
  static Ref<EventDelegate> Set(EventList& list, const Action& callback);
  static bool Remove(EventList& list, const Action& callback);

  Handle<Component> target;
  std::string methodName;
  std::vector<Ref<Parameter>> parameters;
  /// The entry leaves its list when it fires.
  bool oneShot = false;
  /// The script table that was given with the callback.
  Value luaTableObject;

 private:
  Action _callback;
};

/// Makes `sender` its class's current one while the list runs, so that listeners, which take no arguments, can tell
/// who fired.
template <class T>
void ExecuteAs(Handle<T>& current, T& sender, const Ref<EventList>& list) {
  const Handle<T> previous = std::exchange(current, &sender);
  EventDelegate::Execute(list);
  current = previous;
}

}  // namespace motte
