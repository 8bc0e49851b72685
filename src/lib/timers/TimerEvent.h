#pragma once

#include "host/core/Callback.h"

namespace motte {

/// One scheduled call of `vp_Timer`. Times are seconds on the event's own clock.
struct TimerEvent : Object {
  float now() const;
  float frameTime() const;

  /// "delegate" for an anonymous function; nothing when there is none.
  std::optional<std::string> MethodName() const;
  /// The name with the arguments: "OnTick(1, two)".
  std::string MethodInfo() const;

  /// 0 when cancelled or free.
  int Id = 0;
  Action Function;
  /// Used when there is no `Function`.
  Callback<void(const Value&)> ArgFunction;
  Value Arguments;
  /// The runs left; 0 means without end.
  int Iterations = 1;
  float Interval = -1;
  float DueTime = 0;
  float StartTime = 0;
  /// How long it has waited unpaused.
  float LifeTime = 0;
  bool Paused = false;
  bool isIgnoreTimeScale = false;
};

}  // namespace motte
