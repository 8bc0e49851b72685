/*
 * Wraps a resumable callable in a routine: each invocation yields a value that is translated into
 * something to `co_await`.
 */
#include "host/scene/Resuming.h"

#include <fmt/format.h>

#include "host/core/Callback.h"
#include "host/core/Convert.h"
#include "host/core/Error.h"

namespace motte::inline host {
namespace {

Ref<Callable> ResumableOrNone(const Value& value) {
  auto* callable = value.As<Callable>();
  return callable && callable->isResumable() ? Ref<Callable>(callable) : nullptr;
}

Routine ResumeEachWait(Ref<Callable> body) {
  while (body->isAlive()) {
    const Value yielded = body->Invoke({});
    // A value that comes with the end is not waited for, even if it is a `Wait`.
    if (!body->isAlive()) co_return;
    if (const Ref<Callable> inner = ResumableOrNone(yielded)) {
      if (inner->isAlive() && inner != body) co_await ResumeEachWait(inner);
    } else if (const auto* wait = yielded.As<Boxed<Wait>>()) {
      co_await wait->value;
    } else {
      co_await Wait::NextFrame();
    }
  }
}

}  // namespace

// Not a coroutine itself, so a bad callable throws at the call. Inside `ResumeEachWait` the check
// would be put off until the first resume.
Routine Resuming(Ref<Callable> body) {
  if (!body || !body->isResumable()) {
    throw Error(fmt::format("Expected a coroutine to resume, got {}", Value(body).Describe()));
  }
  if (!body->isAlive()) throw Error("The coroutine has ended, or is running");
  return ResumeEachWait(std::move(body));
}

}  // namespace motte::inline host
