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
  std::recursive_mutex lock;
  std::list<Log::Listener> all;
  bool busy = false;
};

}  // namespace

void Log::Exception(const std::exception& failure) { Write(Level::Exception, failure.what(), TraceOf(failure)); }

void Log::Write(Level level, std::string_view message, std::string_view trace) {
  constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: ", "error: "};
  const std::string line = fmt::format("{}{}{}{}{}", kPrefixes[static_cast<int>(level)], message,
                                       message.ends_with('\n') ? "" : "\n", trace, trace.empty() ? "" : "\n");
  std::fwrite(line.data(), 1, line.size(), stderr);

  auto& listeners = Singleton<Listeners>();
  const std::lock_guard lock(listeners.lock);
  if (std::exchange(listeners.busy, true)) return;
  for (const Listener& listener : listeners.all) LogFailureOf([&] { listener(level, message, trace); });
  listeners.busy = false;
}

Log::Subscription Log::Listen(Listener listener) {
  auto& listeners = Singleton<Listeners>();
  const std::lock_guard lock(listeners.lock);
  const auto place = listeners.all.insert(listeners.all.end(), std::move(listener));
  return {&listeners, [place](Listeners* from) {
            const std::lock_guard held(from->lock);
            from->all.erase(place);
          }};
}

}  // namespace motte::inline host
