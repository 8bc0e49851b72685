/*
 * Writes log messages to standard error and then hands them to the registered listeners. `Write`
 * is the common path: it prints first, outside the lock, then walks the process-wide listener list
 * under it. `Exception` feeds it the text and trace of a failure, and `Listen` adds an entry whose
 * removal is tied to the returned subscription.
 */
#include "host/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <list>
#include <mutex>

#include "host/core/Error.h"
#include "host/core/Object.h"

namespace motte::inline host {
namespace {

struct Listeners {
  // Recursive, because a listener that logs comes back into `Write` on the same thread while the
  // lock is held.
  std::recursive_mutex lock;
  std::list<Log::Listener> all;
  bool busy = false;
};

}  // namespace

namespace {

std::string_view TraceText(const std::exception& failure) {
  const auto* error = dynamic_cast<const Error*>(&failure);
  return error ? std::string_view(error->trace()) : std::string_view();
}

/// One line, whole; with no memory left for it, in pieces.
void WriteLine(Log::Level level, std::string_view message, std::string_view trace) noexcept {
  // Indexed by `Log::Level`, so the order must match the enum.
  constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: ", "error: "};
  const std::string_view prefix = kPrefixes[static_cast<int>(level)];
  const std::string_view lineEnd = message.ends_with('\n') ? "" : "\n";
  const std::string_view traceEnd = trace.empty() ? "" : "\n";
  try {
    const std::string line = fmt::format("{}{}{}{}{}", prefix, message, lineEnd, trace, traceEnd);
    std::fwrite(line.data(), 1, line.size(), stderr);
  } catch (const std::exception&) {
    // The stream lock keeps the pieces together when several threads write.
    flockfile(stderr);
    for (const std::string_view piece : {prefix, message, lineEnd, trace, traceEnd}) {
      std::fwrite(piece.data(), 1, piece.size(), stderr);
    }
    funlockfile(stderr);
  }
}

}  // namespace

void Log::Exception(const std::exception& failure) noexcept {
  Write(Level::Exception, failure.what(), TraceText(failure));
}

void Log::Write(Level level, std::string_view message, std::string_view trace) noexcept {
  WriteLine(level, message, trace);

  auto& listeners = Singleton<Listeners>();
  const std::lock_guard lock(listeners.lock);
  // A nested call stops here and leaves the flag set for the outer call, which clears it after its
  // loop.
  if (std::exchange(listeners.busy, true)) return;
  for (const Listener& listener : listeners.all) {
    try {
      listener(level, message, trace);
    } catch (const std::exception& failure) {
      // Goes straight to standard error, so a failing listener neither calls the listeners again
      // nor stops the ones after it.
      WriteLine(Level::Exception, failure.what(), TraceText(failure));
    }
  }
  listeners.busy = false;
}

Log::Subscription Log::Listen(Listener listener) {
  auto& listeners = Singleton<Listeners>();
  const std::lock_guard lock(listeners.lock);
  const auto place = listeners.all.insert(listeners.all.end(), std::move(listener));
  // List iterators survive other insertions and removals, and the singleton is never freed, so
  // both stay usable until the subscription ends.
  return {&listeners, [place](Listeners* from) {
            const std::lock_guard held(from->lock);
            from->all.erase(place);
          }};
}

}  // namespace motte::inline host
