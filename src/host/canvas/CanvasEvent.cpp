/*
 * Counts and calls an event's listeners, those named by templates first. `Invoke` walks a copy of
 * each list, so a listener may add or remove others while it runs.
 */
#include "host/canvas/CanvasEvent.h"

#include <fmt/format.h>

#include "host/core/Log.h"
#include "host/scene/Component.h"

namespace motte::inline host {

template <class... Args>
int CanvasEvent<Args...>::listenerCount() const {
  const auto live = std::ranges::count_if(calls, [](const Ref<CanvasCall>& call) { return call && call->target; }) +
                    std::ranges::count_if(_listeners, [](const Listener& listener) { return bool(listener); });
  return static_cast<int>(live);
}

template <class... Args>
void CanvasEvent<Args...>::Invoke(Args... arguments) {
  Value argument;
  if constexpr (sizeof...(Args) > 0) argument = ToValue(arguments...);
  for (const Ref<CanvasCall>& call : std::vector(calls)) {
    if (!call || !call->target) continue;
    if (!call->target->ReceiveMessage(call->method, argument)) {
      Log::Error(fmt::format("{} has no method {} to call", call->target->ToString(), call->method));
    }
  }
  std::erase_if(_listeners, [](const Listener& listener) { return !listener; });
  // The copy is taken after the named calls, so a listener that one of them adds is called this
  // time; one added by another listener waits for the next `Invoke`.
  for (const Listener& listener : std::vector(_listeners)) LogFailureOf([&] { listener(arguments...); });
}

// The bodies live in this file, so another argument type needs its instantiation here and an
// `extern` line in the header.
template class CanvasEvent<>;
template class CanvasEvent<int>;

}  // namespace motte::inline host
