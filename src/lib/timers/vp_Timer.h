#pragma once

#include <deque>

#include "host/scene/Component.h"
#include "lib/timers/TimerHandle.h"

namespace motte {

/// Delayed and repeating calls on the main thread, in seconds of scaled time or, with `isIgnoreTimeScale`, of unscaled
/// time. The one scheduler lives on the object "Timers". A callback that fails is logged, and counts as run. An event
/// whose callback has lost its owner is dropped.
///
///     vp_Timer::In(0.5F, {this, &Door::Close});
///     vp_Timer::In(0, {this, &Tips::Change}, -1, 2, _handle);  // every 2 s, until _handle->Cancel()
class vp_Timer : public Component {
 public:
  using Callback = Action;
  using ArgCallback = host::Callback<void(const Value& args)>;
  using Event = TimerEvent;
  using Handle = TimerHandle;

  struct Stats {
    int Created = 0, Inactive = 0, Active = 0;
  };

  // Iterations of 0 or less mean without end; the interval is the delay unless one is given. A handle that is still
  // bound has its earlier event cancelled.
  static void In(float delay, Callback callback, Ref<Handle> timerHandle = {}, bool isIgnoreTimeScale = false);
  static void In(float delay, Callback callback, int iterations, Ref<Handle> timerHandle = {},
                 bool isIgnoreTimeScale = false);
  static void In(float delay, Callback callback, int iterations, float interval, Ref<Handle> timerHandle = {},
                 bool isIgnoreTimeScale = false, bool isLua = true);
  static void In(float delay, ArgCallback callback, Value arguments, Ref<Handle> timerHandle = {},
                 bool isIgnoreTimeScale = false);
  static void In(float delay, ArgCallback callback, Value arguments, int iterations, Ref<Handle> timerHandle = {},
                 bool isIgnoreTimeScale = false);
  static void In(float delay, ArgCallback callback, Value arguments, int iterations, float interval,
                 Ref<Handle> timerHandle = {}, bool isIgnoreTimeScale = false);
  /// Makes the handle a stopwatch on unscaled time: read its `Duration`.
  static void Start(Ref<Handle> timerHandle);

  // A cancelled event stays in the list until the sweep reaches it.
  static void Cancel(const Ref<Handle>& handle);
  static void CancelAll();
  /// Goes by `Callback::Named`.
  static void CancelAll(std::string_view methodName);
  /// Drops every event, scheduled or pooled.
  static void DestroyAll();

  static Stats EditorGetStats();
  static std::string EditorGetMethodInfo(int eventIndex);
  static int EditorGetMethodId(int eventIndex);

  bool WasAddedCorrectly() const;

  /// How many events one frame looks at. The next frame goes on where it stopped.
  static inline int MaxEventsPerFrame = 500;

 private:
  friend class TimerHandle;

  struct Timing {
    float delay;
    int iterations;
    float interval;
    bool isIgnoreTimeScale;
  };

  void OnCreate() override;
  void OnFrame() override;

  static void Schedule(const Timing& timing, Callback function, ArgCallback argFunction, Value arguments,
                       const Ref<Handle>& handle);
  static Ref<Event> FindActive(int id);
  static void Visit(const Ref<Event>& event);
  static void Execute(const Ref<Event>& event);
  static void Recycle(const Ref<Event>& event);

  static inline host::Handle<SceneObject> _mainObject;
  /// In the order of scheduling.
  static inline std::vector<Ref<Event>> _active;
  static inline std::deque<Ref<Event>> _pool;
  /// The last id issued.
  static inline int _eventCount = 0;
  /// Where the sweep stands. It goes from the newest event to the oldest.
  static inline int _eventIterator = 0;
};

}  // namespace motte
