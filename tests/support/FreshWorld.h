#pragma once

#include <gtest/gtest.h>

#include <string>

namespace motte::test {

/// Brings the process back to how a test finds it in a process of its own: no objects, no script runtime, no
/// threads, and no framework state left by the test before. Installed by the test program for every test.
class FreshWorld : public testing::EmptyTestEventListener {
 public:
  /// The roots as they are now are the ones that each test finds, empty.
  FreshWorld();

  /// Destroys what the framework and the host hold; the roots are left as they are.
  static void Reset();

 private:
  void OnTestEnd(const testing::TestInfo& test) override;

  std::string _package, _persistent;
};

}  // namespace motte::test
