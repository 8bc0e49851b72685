#pragma once

#include <functional>
#include <utility>

namespace motte {

template <class Signature>
class Hook;

/// A function that a higher folder of the framework lends a lower one, which may not include it. The higher folder
/// connects it at start-up, in its hooks.cpp; until then a call does nothing and gives `R()`.
///
///     static inline Hook<void()> restart;     // declared by the lower folder
///     restart = [] { GameManager::instance().RestartGame(); };   // connected by the higher one
template <class R, class... Args>
class Hook<R(Args...)> {
 public:
  template <class F>
  Hook& operator=(F function) {
    _function = std::move(function);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(_function); }

  R operator()(Args... arguments) const {
    if (!_function) return R();
    return _function(std::forward<Args>(arguments)...);
  }

 private:
  std::function<R(Args...)> _function;
};

}  // namespace motte
