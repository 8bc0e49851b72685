/*
 * Names the stages through which `SocketThread` takes a link's threads.
 */
#pragma once

namespace motte {

enum class SocketThreadState { DESTROY = -1, INIT = 0, RUNNING = 1 };

}  // namespace motte
