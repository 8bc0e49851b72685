#pragma once

#include "host/core/Ref.h"
#include "host/scene/Routine.h"

namespace motte::inline host {

class Callable;

/// A routine that runs a script's coroutine, or any other resumable `Callable`: it resumes it at once, and again each
/// time the wait that it yielded is over, until it ends. It may yield nothing, to go on in the next frame, a `Wait`, or
/// another coroutine, which then runs as an inner routine until it ends. Throws `Error` for a callable that is not
/// resumable or cannot go on.
Routine Resuming(Ref<Callable> body);

}  // namespace motte::inline host
