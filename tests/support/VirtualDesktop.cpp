/*
 * Starts the running test again under xvfb-run, with an environment variable that makes the inner
 * call return true instead of starting yet another process.
 */
#include "support/VirtualDesktop.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>

#include "support/Testing.h"

namespace motte::test {

bool IsOnVirtualDesktop() {
  if (std::getenv("MOTTE_ON_VIRTUAL_DESKTOP")) return true;
  const TestInfo& test = *UnitTest::GetInstance()->current_test_info();
  // The program is named by process id, because /proc/self would mean whichever process resolves
  // the path.
  const std::string command = fmt::format(
      "MOTTE_ON_VIRTUAL_DESKTOP=1 SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 800x600x24 -noreset' /proc/{}/exe "
      "--gtest_filter={}.{}",
      getpid(), test.test_suite_name(), test.name());
  EXPECT_EQ(std::system(command.c_str()), 0);
  return false;
}

}  // namespace motte::test
