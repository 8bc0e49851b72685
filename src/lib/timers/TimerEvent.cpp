/*
 * Gives a timer its clock readings and a text that names its callback. Both readings follow
 * `isIgnoreTimeScale`, so time and frame step stay on the same scale.
 */
#include "lib/timers/TimerEvent.h"

#include <fmt/format.h>

#include "host/core/Text.h"
#include "host/scene/Clock.h"

namespace motte {

float TimerEvent::now() const { return isIgnoreTimeScale ? Clock::unscaledTime() : Clock::time(); }

float TimerEvent::frameTime() const { return isIgnoreTimeScale ? Clock::unscaledDeltaTime() : Clock::deltaTime(); }

std::optional<std::string> TimerEvent::MethodName() const {
  // `Function` wins when both are set.
  const Callable* callable = Function.callable() ? Function.callable() : ArgFunction.callable();
  if (!callable) return std::nullopt;
  return callable->name.empty() ? "delegate" : callable->name;
}

std::string TimerEvent::MethodInfo() const {
  const std::optional<std::string> name = MethodName();
  if (!name) return "(function = null)";

  const auto* array = Arguments.As<Array>();
  std::vector<std::string> texts;
  // An `Array` gives one text per item, and anything else counts as a single argument: [1, 2]
  // gives "tick(1, 2)", and 5 gives "tick(5)".
  for (const Value& argument : array ? array->items : Values{Arguments}) texts.push_back(argument.ToString());
  return fmt::format("{}({})", *name, Text::Join(texts, ", "));
}

}  // namespace motte
