#pragma once

#include "host/core/Callback.h"

namespace motte::inline host {

class Component;

/// A listener that a template names: a described method of a component, which gets the event's argument if it takes
/// one.
class CanvasCall final : public Object {
 public:
  Handle<Component> target;
  std::string method;
};

/// What a canvas control tells when it is used: the calls that its template names, then the listeners that were added
/// while it runs. Main thread only.
template <class... Args>
class CanvasEvent final : public Object {
 public:
  using Listener = Callback<void(Args...)>;

  void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
  /// Removes one listener with the same target.
  void RemoveListener(const Listener& listener) {
    const auto found = std::find(_listeners.begin(), _listeners.end(), listener);
    if (found != _listeners.end()) _listeners.erase(found);
  }
  /// Those that templates named too.
  void RemoveAllListeners() {
    _listeners.clear();
    calls.clear();
  }
  /// Both kinds, those whose owner is gone left out.
  int listenerCount() const;

  /// Calls each of those there now, in order. A failure is logged, and the rest are still called.
  void Invoke(Args... arguments);

  std::vector<Ref<CanvasCall>> calls;

 private:
  std::vector<Listener> _listeners;
};

/// Of a button: it was clicked.
using ClickEvent = CanvasEvent<>;
/// Of a drop-down: the index of the option chosen.
using ValueChangedEvent = CanvasEvent<int>;

extern template class CanvasEvent<>;
extern template class CanvasEvent<int>;

}  // namespace motte::inline host
