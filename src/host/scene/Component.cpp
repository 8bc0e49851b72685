/*
 * Moves a component through its life by comparing its flags with its object's activity in
 * `Refresh`, which runs whichever hooks the difference calls for. Delayed calls are routines too,
 * but carry their method's name, while ordinary routines have an empty one; the stopping methods
 * tell them apart by that. Hooks run inside `LogFailureOf`, so a failing one does not cut short
 * the change of state around it.
 */
#include "host/scene/Component.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Type.h"
#include "host/scene/Clock.h"
#include "host/scene/FrameHooks.h"
#include "host/scene/Graveyard.h"
#include "host/scene/Routines.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {
namespace {

// Runs when the call is requested, so a wrong name throws to the caller instead of being logged
// when the call is due.
const Member& DelayedMethod(const Component& component, std::string_view name) {
  const Member* method = component.type().Find(name);
  if (!method || !method->OverloadFor(0)) {
    throw Error(fmt::format("{} has no method {} without arguments", component.type().name(), name));
  }
  return *method;
}

/// With an interval of 0 it calls once.
Routine CallLater(Handle<Component> component, const Member* method, float delay, float interval) {
  // Counts from the last due time, so small delays do not add up: with an interval of 0.5, a call
  // due at 1.0 but made at 1.02 is followed by one due at 1.5. If it was made at 1.8, the next is
  // due at 1.8, and missed calls are not made up one by one.
  for (float due = Clock::time() + delay;; due = std::max(due + interval, Clock::time())) {
    co_await Wait::Seconds(due - Clock::time());
    LogFailureOf([&] { method->Call(component, {}); });
    if (!(interval > 0)) break;
  }
}

void RefuseTransform(const Component& component) {
  if (dynamic_cast<const Transform*>(&component)) throw Error("A transform goes only with its object");
}

}  // namespace

SceneObject& Component::sceneObject() const { return *_owner; }

Transform& Component::transform() const { return _owner->transform(); }

std::string Component::ToString() const { return fmt::format("{} ({})", _owner ? _owner->name : "", type().name()); }

void Component::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled) Refresh();
}

void Component::Refresh() {
  const SceneObject* owner = _owner.get();
  // While `OnCreate` runs, a nested call does nothing. If the hook disables the component, only
  // the flag changes, and the code after the hook reads it.
  if (!owner || _creating) return;

  if (!_created && !_dying && owner->activeInHierarchy()) {
    // Set before the hook, so that it does not run again even if it fails.
    _created = _creating = true;
    LogFailureOf([this] { OnCreate(); });
    _creating = false;
  }

  const bool shouldRun = _enabled && !_dying && owner->activeInHierarchy();
  // Updated before the hooks, so that one that switches the component again finds the new state.
  if (std::exchange(_running, shouldRun) != shouldRun) {
    if (shouldRun) {
      // Joined before `OnEnable`, so that disabling the component in there takes it out of the
      // passes again.
      FrameHooks::instance().Join(*this);
      LogFailureOf([this] { OnEnable(); });
    } else {
      FrameHooks::instance().LeaveAll(*this);
      LogFailureOf([this] { OnDisable(); });
    }
  }
  // Delayed calls go on, since `StopAllRoutines` leaves those with a name alone.
  if (!owner->activeInHierarchy()) StopAllRoutines();
}

// Reached only without an override, once after each time the component joins the passes.
void Component::OnFixedStep() { FrameHooks::instance().Leave(*this, FrameHooks::kFixedStep); }
void Component::OnFrame() { FrameHooks::instance().Leave(*this, FrameHooks::kFrame); }
void Component::OnLateFrame() { FrameHooks::instance().Leave(*this, FrameHooks::kLateFrame); }

void Component::Destroy() {
  RefuseTransform(*this);
  Graveyard::instance().DestroyAt(*this, 0);
}

void Component::DestroyNow() {
  RefuseTransform(*this);
  // Stops a second round when a hook destroys the component again. It also has to be set before
  // `RunDestroyHooks`, whose `Refresh` runs `OnDisable` because of it.
  if (std::exchange(_dying, true)) return;
  RunDestroyHooks();
  if (SceneObject* owner = _owner.get()) owner->Detach(*this);
}

void Component::RunDestroyHooks() {
  // `OnDisable` comes first, then routines and delayed calls end, then `OnDestroy` runs. With
  // `_dying` set, the hooks cannot start new ones.
  Refresh();
  StopAllRoutines();
  CancelInvoke();
  if (std::exchange(_created, false)) LogFailureOf([this] { OnDestroy(); });
}

RoutineId Component::StartRoutine(Routine routine) {
  if (_dying) return 0;
  if (!sceneObject().activeInHierarchy()) {
    Log::Error(fmt::format("A routine of {} cannot start, because its object is inactive", ToString()));
    return 0;
  }
  return Routines::instance().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) {
  Routines::instance().Stop(*this, [routine](RoutineId id, std::string_view) { return id == routine; });
}

void Component::StopAllRoutines() {
  Routines::instance().Stop(*this, [](RoutineId, std::string_view method) { return method.empty(); });
}

void Component::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, 0); }

void Component::InvokeRepeating(std::string_view method, float delay, float interval) {
  if (_dying) return;
  // The name is copied, as the caller's text may be gone before the call is due.
  Routines::instance().Start(*this, CallLater(this, &DelayedMethod(*this, method), delay, interval),
                             std::string(method));
}

void Component::CancelInvoke(std::string_view method) {
  Routines::instance().Stop(*this, [&method](RoutineId, std::string_view each) {
    return !each.empty() && (method.empty() || each == method);
  });
}

bool Component::IsInvoking(std::string_view method) const { return Routines::instance().IsCalling(*this, method); }

bool Component::ReceiveMessage(std::string_view method, const Value& argument) {
  const Member* receiver = type().Find(method);
  if (!receiver || receiver->overloads.empty()) return false;
  // Given no value, a method with both overloads is called without arguments; one that only takes
  // an argument receives the empty value.
  const bool passesArgument = receiver->OverloadFor(1) && !(argument.isNone() && receiver->OverloadFor(0));
  // Messages that send messages must end in an error, not in a stack overflow.
  constexpr int kMaxDepth = 100;
  // Shared by all components, so chains across objects count too. The call at depth 101 fails
  // inside `LogFailureOf`, and the depth still comes down after it.
  static int depth = 0;
  ++depth;
  LogFailureOf([&] {
    if (depth > kMaxDepth) throw Error("Messages are nested too deeply");
    receiver->Call(this, {&argument, passesArgument ? 1U : 0U});
  });
  --depth;
  return true;
}

}  // namespace motte::inline host
