/*
 * Keeps a list of scheduled calls and runs those that are due from a sweep in each frame. The
 * forms of `In` lead to `Schedule`, which fills a pooled or new event, lists it and binds the
 * handle. `OnFrame` passes events to `Visit`, which lets time pass or hands over to `Execute`, and
 * `Recycle` clears finished ones for reuse. Cancelling just sets an event's id to 0, and the sweep
 * removes it later. The state is static and has no lock, so calls belong on the main thread.
 */
#include "lib/timers/vp_Timer.h"

#include "host/core/Log.h"
#include "host/scene/SceneObject.h"

namespace motte {
namespace {

constexpr float kIntervalIsDelay = -1;
// 10 * 365 days of 86,400 s.
constexpr float kTenYears = 315'360'000;

}  // namespace

void vp_Timer::In(float delay, Callback callback, Ref<Handle> timerHandle, bool isIgnoreTimeScale) {
  In(delay, std::move(callback), 1, kIntervalIsDelay, std::move(timerHandle), isIgnoreTimeScale);
}

void vp_Timer::In(float delay, Callback callback, int iterations, Ref<Handle> timerHandle, bool isIgnoreTimeScale) {
  In(delay, std::move(callback), iterations, kIntervalIsDelay, std::move(timerHandle), isIgnoreTimeScale);
}

void vp_Timer::In(float delay, Callback callback, int iterations, float interval, Ref<Handle> timerHandle,
                  bool isIgnoreTimeScale, bool /*isLua*/) {
  Schedule({delay, iterations, interval, isIgnoreTimeScale}, std::move(callback), {}, {}, timerHandle);
}

void vp_Timer::In(float delay, ArgCallback callback, Value arguments, Ref<Handle> timerHandle, bool isIgnoreTimeScale) {
  In(delay, std::move(callback), std::move(arguments), 1, std::move(timerHandle), isIgnoreTimeScale);
}

void vp_Timer::In(float delay, ArgCallback callback, Value arguments, int iterations, Ref<Handle> timerHandle,
                  bool isIgnoreTimeScale) {
  Schedule({delay, iterations, kIntervalIsDelay, isIgnoreTimeScale}, {}, std::move(callback), std::move(arguments),
           timerHandle);
}

void vp_Timer::In(float delay, ArgCallback callback, Value arguments, int iterations, float interval,
                  Ref<Handle> timerHandle, bool isIgnoreTimeScale) {
  Schedule({delay, iterations, interval, isIgnoreTimeScale}, {}, std::move(callback), std::move(arguments),
           timerHandle);
}

void vp_Timer::Start(Ref<Handle> timerHandle) {
  // The function is empty but present, because `Schedule` refuses an event without one. The event
  // only has to stay active while its `LifeTime` grows.
  In(kTenYears, [] {}, std::move(timerHandle), true);
}

void vp_Timer::Schedule(const Timing& timing, Callback function, ArgCallback argFunction, Value arguments,
                        const Ref<Handle>& handle) {
  if (!function && !argFunction) return Log::Error("Error: (vp_Timer) Aborted event because function is null.");
  if (!_mainObject) {
    // This is set before the component is added, because `OnCreate` destroys a component that sits
    // on any other object.
    _mainObject = SceneObject::Create("Timers");
    _mainObject->AddComponent<vp_Timer>();
    _mainObject->KeepAcrossLoads();
  }

  const Ref<Event> event = _pool.empty() ? New<Event>() : _pool.front();
  if (!_pool.empty()) _pool.pop_front();

  const float delay = std::max(0.0F, timing.delay);
  // Ids count up from 1, as 0 marks a cancelled event. The new id also makes handles from the
  // event's earlier use inactive.
  event->Id = ++_eventCount;
  event->Function = std::move(function);
  event->ArgFunction = std::move(argFunction);
  event->Arguments = std::move(arguments);
  event->Iterations = std::max(0, timing.iterations);
  // A delay of 0.5 without an interval repeats every 0.5 s. Only exactly -1 means that; an
  // interval of -2 becomes 0.
  event->Interval = timing.interval == kIntervalIsDelay ? delay : std::max(0.0F, timing.interval);
  event->isIgnoreTimeScale = timing.isIgnoreTimeScale;
  event->StartTime = event->now();
  event->DueTime = event->StartTime + delay;
  event->LifeTime = 0;
  event->Paused = false;
  // The event must be listed before `SetId` below, which looks it up here by its id.
  _active.push_back(event);

  if (!handle) return;
  // `SetId` with a new id merely rebinds the handle, so without this the earlier event would go on
  // running with no handle to stop it.
  Cancel(handle);
  handle->SetId(event->Id);
}

Ref<TimerEvent> vp_Timer::FindActive(int id) {
  // The search starts at the newest event, which is the one `Schedule` has just added.
  const auto found = std::find_if(_active.rbegin(), _active.rend(), [id](const auto& each) { return each->Id == id; });
  return found == _active.rend() ? nullptr : *found;
}

void vp_Timer::Cancel(const Ref<Handle>& handle) {
  if (handle && handle->Active()) handle->SetId(0);
}

void vp_Timer::CancelAll() {
  // The list keeps its length, so a callback may call this in the middle of a sweep.
  for (const Ref<Event>& event : _active) event->Id = 0;
}

void vp_Timer::CancelAll(std::string_view methodName) {
  for (const Ref<Event>& event : _active) {
    // An event without a method name matches no text, not even an empty one.
    if (event->MethodName() == methodName) event->Id = 0;
  }
}

void vp_Timer::DestroyAll() {
  // A handle keeps its event, which must neither pass for scheduled nor keep its callback's values alive.
  for (const Ref<Event>& event : std::exchange(_active, {})) Recycle(event);
  // The loop above added nothing here: the active list was emptied first, so `Recycle` did not
  // find the events in it.
  _pool.clear();
  // The next sweep starts from the top, as the first one does, so that what comes next is not held back a frame.
  _eventIterator = 0;
}

vp_Timer::Stats vp_Timer::EditorGetStats() {
  const auto pooled = static_cast<int>(_pool.size());
  // Cancelled events count as active until the sweep has reached them.
  const auto active = static_cast<int>(_active.size());
  return {.Created = active + pooled, .Inactive = pooled, .Active = active};
}

std::string vp_Timer::EditorGetMethodInfo(int eventIndex) {
  return eventIndex >= 0 && eventIndex < std::ssize(_active) ? _active[eventIndex]->MethodInfo()
                                                             : "Argument out of range.";
}

int vp_Timer::EditorGetMethodId(int eventIndex) {
  return eventIndex >= 0 && eventIndex < std::ssize(_active) ? _active[eventIndex]->Id : 0;
}

bool vp_Timer::WasAddedCorrectly() const { return _mainObject.get() == &sceneObject(); }

void vp_Timer::OnCreate() {
  if (!WasAddedCorrectly()) Destroy();
}

void vp_Timer::OnFrame() {
  // The list is shared, so a second component sweeping it would add the frame time to waiting
  // events twice.
  if (!WasAddedCorrectly()) return;
  // With 1,200 events and a limit of 500, a pass takes three frames of 500, 500 and 200 visits.
  for (int handled = 0; !_active.empty() && handled < MaxEventsPerFrame; ++handled) {
    const int last = static_cast<int>(_active.size()) - 1;
    // Below 0, the oldest event has been visited. Ending the frame here keeps a short list from
    // being swept twice in one frame.
    if (_eventIterator < 0) {
      _eventIterator = last;
      return;
    }
    _eventIterator = std::min(_eventIterator, last);
    // The extra reference keeps the event valid when its callback schedules more, which can move
    // the list's storage, or calls `DestroyAll`.
    Visit(Ref(_active[_eventIterator]));
    --_eventIterator;
  }
}

void vp_Timer::Visit(const Ref<Event>& event) {
  // The due time comes first, so that a handle's `Execute` runs even a paused event. A pause otherwise moves the due
  // time along with the clock, so the event never falls due by itself.
  if (event->Id == 0 || event->now() >= event->DueTime) return Execute(event);
  if (event->Paused) {
    event->DueTime += event->frameTime();
  } else {
    event->LifeTime += event->frameTime();
  }
}

void vp_Timer::Execute(const Ref<Event>& event) {
  if (event->Id == 0) return Recycle(event);
  if (!event->MethodName()) Log::Error("Error: (vp_Timer.Event) Aborted event because function is null.");
  if (!event->Function && !event->ArgFunction) return Recycle(event);

  // The callback gets a copy of the arguments, since `DestroyAll` called inside it clears the
  // event's own.
  LogFailureOf([&] { event->Function ? event->Function() : event->ArgFunction(Value(event->Arguments)); });
  // From 3, two runs set a new due time and the third recycles the event. A count that starts at 0
  // is never lowered.
  if (event->Iterations > 0 && --event->Iterations == 0) return Recycle(event);
  // The interval counts from this run, so lateness is not caught up: due at 1.0 but run at 1.2
  // with an interval of 0.5, it is next due at 1.7.
  event->DueTime = event->now() + event->Interval;
}

void vp_Timer::Recycle(const Ref<Event>& event) {
  event->Id = 0;
  event->DueTime = event->StartTime = 0;
  event->Function = nullptr;
  event->ArgFunction = nullptr;
  event->Arguments = {};

  // It is at the sweep's position, unless `DestroyAll` has taken it out.
  if (_eventIterator < 0 || _eventIterator >= std::ssize(_active) || _active[_eventIterator] != event) return;
  // Newer events move down one place, but the sweep has already passed them. Removing index 4 of 7
  // shifts 5 and 6, and the sweep goes on at 3.
  _active.erase(_active.begin() + _eventIterator);
  _pool.push_back(event);
}

}  // namespace motte
