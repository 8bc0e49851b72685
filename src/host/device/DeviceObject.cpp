/*
 * Runs a method by its name: an unknown name throws an error that tells both the object and the
 * method, and a known one gets the arguments unchanged.
 */
#include "host/device/DeviceObject.h"

#include <fmt/format.h>

#include "host/core/Error.h"

namespace motte::inline host {

Value DeviceObject::Invoke(std::string_view method, const Values& arguments) const {
  const auto found = _methods.find(method);
  if (found == _methods.end()) throw Error(fmt::format("{} has no method {}", _name, method));
  // The method may replace itself.
  const Ref<Callable> body = found->second;
  return body->Invoke(arguments);
}

}  // namespace motte::inline host
