#include <gmock/gmock.h>

#include "cli/DescribeAll.h"
#include "host/files/Roots.h"
#include "host/scene/FrameLoop.h"
#include "support/FreshWorld.h"
#include "support/TempFolder.h"

/// CTest runs each test in a process of its own; run whole, the program resets the world between tests.
int main(int argc, char** argv) {
  using namespace motte;
  testing::InitGoogleMock(&argc, argv);

  // No test reaches the machine's speakers or its sound server.
  setenv("ALSOFT_DRIVERS", "null", 1);

  const test::TempFolder package;
  const test::TempFolder persistent;
  Roots::package = package.path();
  Roots::persistent = persistent.path();
  DescribeAll();
  Clock::Step(0);

  testing::UnitTest::GetInstance()->listeners().Append(new test::FreshWorld);
  const int result = RUN_ALL_TESTS();
  FrameLoop::Shutdown();
  return result;
}
