/*
 * Describes the timer scheduler, its statistics and its handles to the host's type registry, which
 * makes them callable from Lua. Scripts see the nested names `vp_Timer.Stats` and
 * `vp_Timer.Handle`, although the handle is a separate C++ class. The order of registration
 * matters for `In`, whose forms share one name.
 */
#include "host/core/Describe.h"
#include "lib/timers/vp_Timer.h"

namespace motte {

// Each `Overload` picks one signature of `In`, as the bare name is ambiguous. A function pointer
// carries no default arguments, so those in the header are repeated after each form and must be
// kept in step with it: no handle, scaled time, and true for the last flag, which the longest
// plain form alone has.
void DescribeLibTimers(Types& types) {
  using Plain = vp_Timer::Callback;
  using WithArgument = vp_Timer::ArgCallback;
  using Token = Ref<TimerHandle>;

  // A Lua function fits both callback types. The plain forms come first, so that they win where they match.
  types.Class<vp_Timer, Component>("vp_Timer")
      .StaticMethod("In", Overload<float, Plain, Token, bool>(&vp_Timer::In))
      .Defaults(nullptr, false)
      .StaticMethod("In", Overload<float, Plain, int, Token, bool>(&vp_Timer::In))
      .Defaults(nullptr, false)
      .StaticMethod("In", Overload<float, Plain, int, float, Token, bool, bool>(&vp_Timer::In))
      .Defaults(nullptr, false, true)
      .StaticMethod("In", Overload<float, WithArgument, Value, Token, bool>(&vp_Timer::In))
      .Defaults(nullptr, false)
      .StaticMethod("In", Overload<float, WithArgument, Value, int, Token, bool>(&vp_Timer::In))
      .Defaults(nullptr, false)
      .StaticMethod("In", Overload<float, WithArgument, Value, int, float, Token, bool>(&vp_Timer::In))
      .Defaults(nullptr, false)
      .StaticMethod("Start", &vp_Timer::Start)
      .StaticMethod("Cancel", &vp_Timer::Cancel)
      .StaticMethod("CancelAll", Overload<>(&vp_Timer::CancelAll))
      .StaticMethod("CancelAll", Overload<std::string_view>(&vp_Timer::CancelAll))
      .StaticMethod("DestroyAll", &vp_Timer::DestroyAll)
      .StaticMethod("EditorGetStats", &vp_Timer::EditorGetStats)
      .StaticMethod("EditorGetMethodInfo", &vp_Timer::EditorGetMethodInfo)
      .StaticMethod("EditorGetMethodId", &vp_Timer::EditorGetMethodId)
      .StaticField("MaxEventsPerFrame", &vp_Timer::MaxEventsPerFrame)
      .Property("WasAddedCorrectly", &vp_Timer::WasAddedCorrectly);

  // No constructor is described: a script gets this as the result of `EditorGetStats`.
  types.Class<vp_Timer::Stats>("vp_Timer.Stats")
      .Unlisted()
      .Field("Created", &vp_Timer::Stats::Created)
      .Field("Inactive", &vp_Timer::Stats::Inactive)
      .Field("Active", &vp_Timer::Stats::Active);

  // A script creates an unbound handle and passes it to `In` or `Start`, which binds it. `Id` and
  // `Paused` also have setters, and these act on the event itself: setting `Id` to 0 cancels it.
  types.Class<TimerHandle>("vp_Timer.Handle")
      .Constructor<>()
      .Method("Cancel", &TimerHandle::Cancel)
      .Method("Execute", &TimerHandle::Execute)
      .Property("Id", &TimerHandle::Id, &TimerHandle::SetId)
      .Property("Active", &TimerHandle::Active)
      .Property("Paused", &TimerHandle::Paused, &TimerHandle::SetPaused)
      .Property("TimeOfInitiation", &TimerHandle::TimeOfInitiation)
      .Property("TimeOfFirstIteration", &TimerHandle::TimeOfFirstIteration)
      .Property("TimeOfNextIteration", &TimerHandle::TimeOfNextIteration)
      .Property("TimeOfLastIteration", &TimerHandle::TimeOfLastIteration)
      .Property("Delay", &TimerHandle::Delay)
      .Property("Interval", &TimerHandle::Interval)
      .Property("TimeUntilNextIteration", &TimerHandle::TimeUntilNextIteration)
      .Property("DurationLeft", &TimerHandle::DurationLeft)
      .Property("DurationTotal", &TimerHandle::DurationTotal)
      .Property("Duration", &TimerHandle::Duration)
      .Property("IterationsTotal", &TimerHandle::IterationsTotal)
      .Property("IterationsLeft", &TimerHandle::IterationsLeft)
      .Property("MethodName", &TimerHandle::MethodName)
      .Property("MethodInfo", &TimerHandle::MethodInfo);
}

}  // namespace motte
