#pragma once

#include "ui/toolkit/events/EventDelegate.h"

namespace motte {

/// Puts a script function that takes one value into a widget's event list. A list holds one such entry at most. The
/// entry keeps the function and the value alive, whether or not the adapter is kept.
class LuaEventDelegate : public Object {
 public:
  using Function = Callback<void(const Value&)>;

  LuaEventDelegate() = default;
  /// Makes `evt`, and adds it to no list.
  LuaEventDelegate(Function callBack, Value parm);
  LuaEventDelegate(const Ref<EventList>& list, Function callback, Value luaTable);

  /// A new adapter, after its `AddEvent`. Null, with a warning, for a null list.
  static Ref<LuaEventDelegate> Add(const Ref<EventList>& list, Function callback, Value luaTable);
  /// Takes out the entry that an adapter put into the list, whatever function that calls.
  static void Remove(const Ref<EventList>& list, const Function& callback);

  /// Gives the list's adapter entry: a new one, or the one that it has, which keeps its function and value. Null, with
  /// a warning, for a null list.
  Ref<EventDelegate> AddEvent(const Ref<EventList>& list, Function callback, Value luaTable);
  void EventCallBack() const { _binding->Invoke({}); }

  Ref<EventDelegate> evt;

 private:
  /// What the adapter shares with its entries, so that they need not own each other.
  class Binding final : public Callable {
   public:
    Value Invoke(std::span<const Value> arguments) override;
    bool isAlive() const override { return static_cast<bool>(_callBack); }

    Function _callBack;
    Value _parameter;
  };
  /// The class marks the entries that `AddEvent` made.
  class AddedEntry final : public EventDelegate {
   public:
    using EventDelegate::EventDelegate;
  };

  static Ref<EventDelegate> AddedEntryOf(const EventList& list);

  Ref<Binding> _binding = New<Binding>();
};

}  // namespace motte
