#pragma once

#include "host/core/Callback.h"

namespace motte::inline host {

/// A list of callbacks that are called in the order they were added. Those whose owner is gone drop out.
template <class... Args>
class Signal {
 public:
  using Listener = Callback<void(Args...)>;

  void Add(Listener listener) {
    std::erase_if(_listeners, [](const Listener& each) { return !each; });
    _listeners.push_back(std::move(listener));
  }
  /// Removes one listener with the same target.
  void Remove(const Listener& listener) {
    const auto found = std::find(_listeners.begin(), _listeners.end(), listener);
    if (found != _listeners.end()) _listeners.erase(found);
  }
  void Clear() { _listeners.clear(); }
  bool empty() const { return _listeners.empty(); }

  /// Changes made by a listener count from the next call on.
  void operator()(Args... arguments) const {
    if (_listeners.size() == 1) return _listeners.front()(arguments...);
    for (const Listener& listener : std::vector(_listeners)) listener(arguments...);
  }

 private:
  std::vector<Listener> _listeners;
};

}  // namespace motte::inline host
