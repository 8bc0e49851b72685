#pragma once

#include <functional>
#include <stop_token>

#include "host/scene/Component.h"

namespace motte {

/// Base of components that split their frame between the main thread and one shared worker thread. Overrides of the
/// hooks call the base's.
class ThreadMonoBehavior : public Component {
 public:
  /// Runs on the worker, with the frame's scaled and unscaled time in seconds. The behaviour's memory stays valid while
  /// it runs, even if the main thread destroys it meanwhile; whatever else the two share is the subclass's to lock.
  using UpdateFun = std::function<void(float deltaTime, float unscaledDeltaTime)>;

  /// Calls `CustomUpdate` on the behaviours that are enabled now, in the order they were enabled. Once a frame.
  static void StaticUpdate();
  /// Starts the worker unless one runs. It ends by itself when nothing is queued and no behaviour is enabled.
  static void InitThread();
  /// Discards the queued steps, and waits for the one under way.
  static void DestroyThread();
  static bool isThreadRun();
  /// On the shared worker, its stop token, so that a step can wait in a way that stopping the worker cuts short; an
  /// empty token on any other thread.
  static const std::stop_token& workerStopToken();

  void SetUpdateFun(UpdateFun updateFun);
  /// Steps that are already queued still run.
  void ClearUpdateFun() { _onUpdateFun = nullptr; }
  /// The main-thread step. An override calls this one to queue its worker step.
  virtual void CustomUpdate() { AddUpdateToThread(); }
  /// Queues one step, if there is an update function. Steps run in order, and are never merged.
  void AddUpdateToThread();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// The enabled behaviours.
  static inline std::vector<Handle<ThreadMonoBehavior>> _monos;

  UpdateFun _onUpdateFun;
};

}  // namespace motte
