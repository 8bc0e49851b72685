/*
 * Checks that a message is logged the first time its key is seen and is dropped after that. A
 * listener collects what reaches the log, and the whole list is compared, so a repeat, a wrong
 * level or a wrong order would all show.
 */
#include <string>
#include <utility>
#include <vector>

#include "host/core/LogOnce.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(LogOnce, TellsEachKeyOnceAtItsLevel) {
  std::vector<std::pair<Log::Level, std::string>> told;
  const auto listening = Log::Listen(
      [&](Log::Level level, std::string_view message, auto) { told.emplace_back(level, std::string(message)); });
  for (int i = 0; i < 3; ++i) {
    LogOnce(Log::Level::Warning, "LogOnceTest:a", "first a");
    LogOnce(Log::Level::Warning, "LogOnceTest:b", "first b");
    // The key counts, not the text: another text under a key already told is not logged.
    LogOnce(Log::Level::Warning, "LogOnceTest:a", "second a");
    // Takes no separate key and is told as an error; it too must appear a single time in three
    // rounds.
    LogContentErrorOnce("LogOnceTest: broken content");
  }
  const std::vector<std::pair<Log::Level, std::string>> expected{{Log::Level::Warning, "first a"},
                                                                 {Log::Level::Warning, "first b"},
                                                                 {Log::Level::Error, "LogOnceTest: broken content"}};
  EXPECT_EQ(told, expected);
}

}  // namespace
}  // namespace motte::test
