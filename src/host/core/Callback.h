#pragma once

#include <array>
#include <functional>
#include <span>

#include "host/core/Convert.h"

namespace motte::inline host {

/// A C++ or a script function, called with values.
class Callable : public Object {
 public:
  /// The first result, or none.
  virtual Value Invoke(std::span<const Value> arguments) = 0;
  /// False once the function's owner or script state is gone.
  virtual bool isAlive() const = 0;
  /// Whether both call the same function on the same object.
  virtual bool HasSameTarget(const Callable& other) const { return this == &other; }
  /// True for one that goes on from where it stopped each time it is called, as a script's coroutine does; it gives
  /// what it yields, and is alive while it can go on.
  virtual bool isResumable() const { return false; }

  template <class... Args>
  Value Call(const Args&... arguments) {
    return Invoke(std::array<Value, sizeof...(Args)>{ToValue(arguments)...});
  }

  /// For diagnostics. Empty for an anonymous function.
  std::string name;
};

template <class Signature>
class Callback;

/// Holds a C++ or a script function, and compares by target. It tests false when it is empty or its owner is gone;
/// calling it then does nothing and gives `R()`.
///
///     callback = {this, &Window::OnClose};       // dies with `this`
///     callback = {this, [this] { Refresh(); }};  // so does this one
///     callback = [text] { Log::Info(text); };    // lives as long as it is held
///
/// Its arguments must fit in a `Value`. Where no script can be involved and no owner can die, std::function will do.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <std::derived_from<Callable> T>
  Callback(Ref<T> callable) : _callable(std::move(callable)) {}
  template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
  Callback(F function) : Callback(nullptr, std::move(function)) {}
  /// `function` is a member function of the owner, or any function that takes the arguments.
  template <class Owner, class F>
    requires std::is_convertible_v<Owner, Object*>
  Callback(Owner owner, F function) : _callable(New<Bound<Owner, F>>(owner, std::move(function))), _isNative(true) {}

  explicit operator bool() const { return _callable && callable()->isAlive(); }
  bool operator==(const Callback& other) const {
    return _callable && other._callable ? callable()->HasSameTarget(*other._callable) : _callable == other._callable;
  }

  R operator()(Args... arguments) const {
    if (!*this) return R();
    // The call may overwrite this callback.
    const Ref<Callable> held = _callable;
    if (_isNative) return static_cast<Native&>(*held).Run(std::forward<Args>(arguments)...);
    [[maybe_unused]] const Value result = held->Call(arguments...);
    if constexpr (!std::is_void_v<R>) return result.isNone() ? R() : R(FromValue<R>(result));
  }

  Callable* callable() const { return _callable.get(); }
  /// Gives the function the name that diagnostics show.
  Callback Named(std::string name) const {
    _callable->name = std::move(name);
    return *this;
  }

 private:
  class Native : public Callable {
   public:
    virtual R Run(Args... arguments) = 0;

    Value Invoke(std::span<const Value> given) override {
      if (!isAlive()) return {};
      Values values(given.begin(), given.end());
      values.resize(sizeof...(Args));
      return [&]<size_t... I>(std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
          Run(FromValue<Args>(values[I])...);
          return Value();
        } else {
          return ToValue(Run(FromValue<Args>(values[I])...));
        }
      }(std::index_sequence_for<Args...>());
    }
  };

  template <class Owner, class F>
  class Bound final : public Native {
   public:
    Bound(Owner owner, F function) : _owner(static_cast<Object*>(owner)), _function(std::move(function)) {}

    bool isAlive() const override { return std::is_null_pointer_v<Owner> || _owner; }
    bool HasSameTarget(const Callable& other) const override {
      if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
        const auto* twin = dynamic_cast<const Bound*>(&other);
        return twin && twin->_owner == _owner && twin->_function == _function;
      } else {
        return this == &other;
      }
    }
    R Run(Args... arguments) override {
      const Ref<Object> owner = _owner.object();
      if constexpr (std::is_member_function_pointer_v<F>) {
        return static_cast<R>((static_cast<Owner>(owner.get())->*_function)(std::forward<Args>(arguments)...));
      } else {
        return static_cast<R>(_function(std::forward<Args>(arguments)...));
      }
    }

   private:
    HandleBase _owner;
    F _function;
  };

  Ref<Callable> _callable;
  bool _isNative = false;
};

using Action = Callback<void()>;

template <class Signature>
struct Convert<Callback<Signature>> {
  static constexpr Shape shape{Shape::Form::Function, true};
  static Value To(const Callback<Signature>& callback) { return callback.callable(); }
  static Callback<Signature> From(const Value& value) {
    if (!value.isNone() && !value.As<Callable>()) value.ThrowNot("a function");
    return Ref<Callable>(value.As<Callable>());
  }
};

}  // namespace motte::inline host
