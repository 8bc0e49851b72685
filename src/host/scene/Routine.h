#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace motte::inline host {

/// What a routine can `co_await`.
struct Wait {
  /// The point of the frame at which a routine goes on.
  enum class Point { AfterFrameHooks, AfterFixedStep, EndOfFrame };

  static Wait NextFrame();
  static Wait Seconds(float scaledSeconds);
  static Wait RealSeconds(float seconds);
  /// Asked once a frame, from the next frame on.
  static Wait Until(std::function<bool()> condition);
  static Wait FixedStep();
  /// After this frame has been drawn.
  static Wait EndOfFrame();

  bool IsOver() const;

  Point point = Point::AfterFrameHooks;
  int64_t earliestFrame = 0;
  std::function<bool()> condition;
};

/// Work that spans frames, run by `Component::StartRoutine`. It awaits a `Wait` or another routine. Take parameters by
/// value, and do not make a routine of a lambda that captures: both would dangle at the first wait.
///
///     Routine Door::Close(float delay) {
///       co_await Wait::Seconds(delay);
///       sceneObject().SetActive(false);
///     }
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = std::move(next);
      return {};
    }
    struct InnerRoutine : std::suspend_always {
      /// Passes the inner routine's failure on to the outer one.
      void await_resume() const;
      promise_type* outer;
    };
    InnerRoutine await_transform(Routine next);
    ~promise_type();

    Wait wait;
    /// The routine that this one is waiting for.
    std::coroutine_handle<promise_type> inner;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

 private:
  friend class Routines;

  explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  /// Runs up to the next wait. False when the routine has ended; throws what ended it.
  bool Resume();
  const Wait& wait() const { return innermost().promise().wait; }
  std::coroutine_handle<promise_type> innermost() const;

  std::coroutine_handle<promise_type> _coroutine;
};

/// Names a started routine. 0 names none.
using RoutineId = uint64_t;

}  // namespace motte::inline host
