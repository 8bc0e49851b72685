#pragma once

#include <vector>

#include "host/core/Callback.h"

namespace motte {

/// Actions that run one after another: each is given the call that starts the next one.
class ActionQueue : public Object {
 public:
  using NextAction = Callback<void(Action next)>;

  void AddAction(NextAction action);
  /// An action that goes on after that many real seconds, in whole milliseconds, on the main thread, and only while
  /// the queue lives.
  void AddDelay(float seconds);
  /// From the first action. The list is cleared once the last one calls on.
  void QueueStart();
  bool IsFinished() const;

  std::vector<NextAction> actionList;
  int actionIndex = -1;

 private:
  void Next();
};

}  // namespace motte
