#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

namespace motte::inline host {

/// A background thread with a stop token. A failure that reaches its top is logged. It is stopped and joined when it
/// is destroyed, and at the latest by `StopAll` before the process exits. One thread at a time may control it.
class Thread {
 public:
  using Body = std::function<void(std::stop_token stop)>;

  Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  ~Thread();

  /// Stops and joins the earlier run, if any. `name` shows in debuggers.
  void Start(std::string name, Body body);
  /// Asks the body to end, without waiting. Any thread may call it.
  void RequestStop();
  /// Asks the body to end and waits for that. Called from the body itself, it only asks.
  void Stop();
  /// Waits for the body to end by itself.
  void Join();
  /// True from `Start` until the body returns.
  bool isRunning() const;

  /// Sleeps in real time. False when a stop cut it short.
  static bool Sleep(const std::stop_token& stop, std::chrono::milliseconds duration);
  /// Stops and joins every thread.
  static void StopAll();

 private:
  struct Run;
  std::shared_ptr<Run> run() const;

  std::shared_ptr<Run> _run;
};

/// The thread that runs the scene and the scripts: the one that started the process.
class MainThread {
 public:
  static bool IsCurrent() { return _isCurrent; }
  /// Any thread may call it. The work runs at the start of the next frame.
  static void Post(std::function<void()> work);
  /// Runs what has been posted so far. The frame loop calls it.
  static void RunPosted();

  /// Tells that this frame found another thread's work unfinished. Stepped frames then slow down, instead of racing
  /// through game time in a moment of real time.
  static void NoteWaiting() { _isWaiting = true; }
  /// Whether that was told since the last call.
  static bool TakeWaiting() { return _isWaiting.exchange(false); }

 private:
  static inline std::atomic<bool> _isWaiting = false;
  static inline thread_local constinit bool _isCurrent = false;
  static const bool _claimed;
};

}  // namespace motte::inline host
