#pragma once

#include <functional>
#include <optional>

#include "host/scene/Clock.h"

namespace motte::inline host {

class Component;

/// Runs the frames. One frame is, in this order:
///
///     Stage::Events       also while the application is paused, when nothing else runs
///     the clock moves on; work posted to the main thread; Stage::Begin
///     for each fixed step that is due: OnFixedStep, Stage::FixedStep, routines waiting for one
///     OnFrame; routines and delayed calls, in the order they were started; Stage::Pose; Stage::Animate
///     OnLateFrame; Stage::LateAnimate
///     destruction; Stage::Draw; routines waiting for the end of the frame; destruction
///     freed memory goes back to the system when it is due (`FreedMemory`)
///
/// Components that have not had `OnFirstFrame` get it before each of the three passes of hooks.
class FrameLoop {
 public:
  /// Where the other host folders join the frame.
  enum class Stage {
    Events,       ///< Take the window's events.
    Begin,        ///< Finish loads and scene changes.
    FixedStep,    ///< Simulate.
    Pose,         ///< Clip players and state machines pose their objects, once a frame.
    Animate,      ///< Tweens and media.
    LateAnimate,  ///< Tweens that follow what the late hooks moved.
    Draw,
    Shutdown,  ///< Once, when the objects are gone and the threads joined; the latest added runs first.
  };

  struct Options {
    /// Quits after this many frames.
    std::optional<int64_t> frames;
    /// Steps the clock by this many seconds a frame, without waiting for it (but see `MainThread::NoteWaiting`).
    std::optional<double> step;
  };

  /// For the rest of the process. A failure in it is logged.
  static void Add(Stage stage, std::function<void()> work);

  /// Runs frames until `Quit`, and gives its exit code. It leaves `Shutdown` to the caller.
  static int Run(const Options& options);
  static void RunFrame();
  /// Steps the clock and runs one frame.
  static void Step(double seconds);

  /// Frames a second that `Run` keeps to; 0 or less means no limit.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  static bool isPaused();
  /// Runs `OnPause` when the state changes.
  static void SetPaused(bool paused);
  /// Runs `OnFocus` when the state changes.
  static void SetFocused(bool focused);

  /// Ends `Run` after this frame. Safe in a signal handler and on any thread. The first failing code is kept.
  static void Quit(int exitCode = 0);
  static bool isQuitting();
  /// Runs `OnQuit`, destroys every object, joins every thread, and runs `Stage::Shutdown`. Each step is taken even
  /// when one before it fails, and what fails is logged: a destructor may call it.
  static void Shutdown() noexcept;
  /// Forgets a quit, a pause and a lost focus, and goes back to 60 frames a second, without announcing any of it. For
  /// a program that runs one test after another once their objects are gone.
  static void Reset();

 private:
  template <class... Args>
  static void Announce(void (Component::*hook)(Args...), Args... arguments);
};

}  // namespace motte::inline host
