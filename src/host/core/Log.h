#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace motte::inline host {

/// The engine log. It goes to standard error, and any thread may call it. It throws nothing, even with no memory left.
class Log {
 public:
  enum class Level { Info, Warning, Error, Exception };

  /// Called on the thread that logged, one line at a time. What a listener logs itself is not handed to listeners.
  using Listener = std::function<void(Level level, std::string_view message, std::string_view trace)>;
  /// The listener is called for as long as this is held.
  using Subscription = std::shared_ptr<void>;

  static void Info(std::string_view message) { Write(Level::Info, message); }
  static void Warning(std::string_view message) { Write(Level::Warning, message); }
  static void Error(std::string_view message) { Write(Level::Error, message); }
  /// Reports a failure that nobody handled, with its trace.
  static void Exception(const std::exception& failure) noexcept;
  static void Write(Level level, std::string_view message, std::string_view trace = {}) noexcept;

  [[nodiscard]] static Subscription Listen(Listener listener);
};

/// Runs `work`, and logs its failure instead of passing it on. For boundaries only: hooks, callbacks, thread tops.
template <class F>
void LogFailureOf(F&& work) {
  try {
    std::forward<F>(work)();
  } catch (const std::exception& failure) {
    Log::Exception(failure);
  }
}

}  // namespace motte::inline host
