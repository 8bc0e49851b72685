/*
 * Remembers message texts in one shared set and logs a text when it first enters.
 */
#include "host/render/LogOnce.h"

#include <mutex>
#include <unordered_set>

#include "host/core/Log.h"
#include "host/core/Object.h"

namespace motte::inline host {
namespace {

struct LoggedMessages {
  bool Add(const std::string& message) {
    const std::lock_guard guard(lock);
    // Looking up and adding under one lock keeps two threads from both logging.
    return messages.insert(message).second;
  }

  std::mutex lock;
  std::unordered_set<std::string> messages;
};

}  // namespace

void LogContentErrorOnce(const std::string& message) {
  if (Singleton<LoggedMessages>().Add(message)) Log::Error(message);
}

}  // namespace motte::inline host
