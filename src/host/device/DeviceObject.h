#pragma once

#include "host/core/Callback.h"
#include "host/core/OrderedMap.h"

namespace motte::inline host {

/// A class or an object on the device's side, whose methods are called by name. A field reads as a method without
/// arguments. Main thread only.
class DeviceObject : public Object {
 public:
  explicit DeviceObject(std::string name) : _name(std::move(name)) {}

  const std::string& name() const { return _name; }
  std::string ToString() const override { return _name; }

  /// Throws `Error` when there is no such method, and whatever the method throws.
  Value Invoke(std::string_view method, const Values& arguments) const;
  /// `Invoke` with C++ arguments. Without an answer the result is `R()`.
  template <class R = Value, class... Args>
  R Call(std::string_view method, const Args&... arguments) const {
    const Value answer = Invoke(method, {ToValue(arguments)...});
    return answer.isNone() ? R() : R(FromValue<R>(answer));
  }

  /// Adds or replaces a method. Arguments beyond those that `body` takes are dropped.
  template <class F>
  DeviceObject& Define(std::string_view method, F body) {
    _methods[std::string(method)] = Wrap(std::function(std::move(body)));
    return *this;
  }

 private:
  template <class Signature>
  static Ref<Callable> Wrap(std::function<Signature> body) {
    return Callback<Signature>(std::move(body)).callable();
  }

  std::string _name;
  TextMap<Ref<Callable>> _methods;
};

/// `target->Call<R>(...)` for a class that the device may lack: without it the result is `fallback`.
template <class R, class... Args>
R CallOr(R fallback, const Ref<DeviceObject>& target, std::string_view method, const Args&... arguments) {
  return target ? target->Call<R>(method, arguments...) : fallback;
}

/// Makes the call if the device has the class.
template <class... Args>
void CallIfPresent(const Ref<DeviceObject>& target, std::string_view method, const Args&... arguments) {
  if (target) target->Call(method, arguments...);
}

}  // namespace motte::inline host
