/*
 * Ties a file descriptor to an object's lifetime and waits on it with `poll`. A stop request is
 * turned into a readable event descriptor, so that one `poll` call can watch for both.
 */
#include "net/sockets/Descriptor.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>

#include "net/sockets/SocketError.h"

namespace motte {
namespace {

int MillisecondsUntil(Descriptor::Deadline deadline) {
  if (deadline == Descriptor::Deadline::max()) return -1;
  // Rounds up, so 0.4 ms left becomes 1. Rounding down would give 0 and end the wait before the
  // deadline. A deadline already past gives 0, which polls once without waiting.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT_MAX));
}

}  // namespace

Descriptor::Descriptor(int result) : _number(result) {
  if (result < 0) throw SocketError(errno);
}

Descriptor::~Descriptor() { close(_number); }

bool Descriptor::WaitUntil(Ready ready, const std::stop_token& stop, Deadline deadline) const {
  const Descriptor alarm(eventfd(0, EFD_CLOEXEC));
  // Declared after `alarm` and so destroyed before it: the callback can't write to a closed
  // descriptor. If the stop came earlier, the callback runs right here and `poll` returns at once.
  const std::stop_callback ring(stop, [&alarm] { eventfd_write(alarm._number, 1); });

  std::array watched{pollfd{.fd = _number, .events = static_cast<short>(ready == Ready::ToRead ? POLLIN : POLLOUT)},
                     pollfd{.fd = alarm._number, .events = POLLIN}};
  // A signal restarts the wait with the time that is still left.
  while (poll(watched.data(), watched.size(), MillisecondsUntil(deadline)) < 0) {
    if (errno != EINTR) throw SocketError(errno);
  }
  return watched[0].revents != 0 && !stop.stop_requested();
}

}  // namespace motte
