#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/core/Maths.h"
#include "host/core/Object.h"
#include "host/scene/FrameLoop.h"

namespace motte::test {

/// Brings the process back to how a test finds it in a process of its own: no objects, no script runtime, no
/// threads, and no framework state left by the test before. Installed by the test program for every test.
class FreshWorld : public testing::EmptyTestEventListener {
 public:
  /// The roots as they are now are the ones that each test finds, empty; so is the gravity.
  FreshWorld();

  /// Destroys what the framework and the host hold; the roots are left as they are.
  static void Reset();

  /// Runs `work` in that stage of every frame until the test ends, as the boot object's hooks do in the game. The frame
  /// loop's own stages last for the whole process.
  static void EachFrame(FrameLoop::Stage stage, std::function<void()> work);

  /// Makes the process-wide `T` anew, in its place, as a process makes it on first use: for the services that keep
  /// what a process learns once (device facts, the version it started with, the log ring, settings read when they were
  /// made). Handles to the old one test false.
  template <class T>
  static void Renew() {
    T& old = Singleton<T>();
    old.~T();
    new (&old) T;
  }

 private:
  void OnTestEnd(const testing::TestInfo& test) override;

  std::string _package, _persistent;
  Vector3 _gravity;
};

}  // namespace motte::test
