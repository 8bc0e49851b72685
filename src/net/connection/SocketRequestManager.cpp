/*
 * Books, by module and command, until when a command should wait. A negative duration goes to
 * `_awaited`, which an answer can end early; a positive one goes to `_throttled`, which answers do
 * not touch.
 */
#include "net/connection/SocketRequestManager.h"

#include <algorithm>

#include "lib/util/TimeUtil.h"

namespace motte {
namespace {

constexpr int kAnswerDeadline = 5000;

float Now() { return TimeUtil::unscaledTime * 1000; }

}  // namespace

void SocketRequestManager::AddRequest(int sn, int moduleId, int cmd, int duration) {
  if (duration == 0) return;
  const std::lock_guard lock(_lock);
  // At 20000 ms, a duration of -1 gives a target of 25000, and 800 gives 20800.
  const int wait = duration < 0 ? kAnswerDeadline : duration;
  (duration < 0 ? _awaited : _throttled)[{moduleId, cmd}] = {sn, duration, Now() + static_cast<float>(wait)};
}

void SocketRequestManager::RemoveRequest(int sn, int moduleId, int cmd) {
  const std::lock_guard lock(_lock);
  const auto found = _awaited.find({moduleId, cmd});
  // If request 9 has replaced request 7, a late answer to 7 leaves the entry alone.
  if (found != _awaited.end() && found->second.sn == sn) _awaited.erase(found);
}

void SocketRequestManager::Reset() {
  const std::lock_guard lock(_lock);
  _awaited.clear();
  _throttled.clear();
}

float SocketRequestManager::GetRequestCanSendTime(int moduleId, int cmd, int duration) const {
  if (duration == 0) return 0;
  const std::lock_guard lock(_lock);
  const Table& table = duration < 0 ? _awaited : _throttled;
  const auto found = table.find({moduleId, cmd});
  // Expired entries stay in the table, so a negative rest is raised to 0.
  return found == table.end() ? 0 : std::max(found->second.targetTime - Now(), 0.0F);
}

}  // namespace motte
