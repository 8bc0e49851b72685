/*
 * Keeps the used keys in one locked, process-wide set, and lets a message through only when its
 * key was newly inserted.
 */
#include "host/core/LogOnce.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "host/core/Object.h"

namespace motte::inline host {
namespace {

struct LoggedKeys {
  bool Add(std::string_view key) {
    const std::lock_guard guard(lock);
    return keys.emplace(key).second;
  }

  std::mutex lock;
  std::set<std::string, std::less<>> keys;
};

}  // namespace

void LogOnce(Log::Level level, std::string_view key, std::string_view message) {
  // The set's lock is released before the write, so a listener may call `LogOnce` itself.
  if (Singleton<LoggedKeys>().Add(key)) Log::Write(level, message);
}

}  // namespace motte::inline host
