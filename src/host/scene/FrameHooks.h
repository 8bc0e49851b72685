#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {

/// The enabled components that each per-frame hook is called on, in the order they were enabled.
class FrameHooks {
 public:
  enum Pass { kFirstFrame, kFixedStep, kFrame, kLateFrame, kPassCount };

  static FrameHooks& instance() { return Singleton<FrameHooks>(); }

  void Join(Component& component);
  void Leave(Component& component, Pass pass);
  void LeaveAll(Component& component);

  /// Gives the newcomers their first frame, then calls the pass's hook. Who joins meanwhile waits for the next pass.
  void Run(Pass pass);

 private:
  struct Members {
    /// Those who left are nulls until the next pass.
    std::vector<Component*> components;
    bool hasGaps = false;
  };

  void RunFirstFrames();
  void CloseGaps(Pass pass);

  std::array<Members, kPassCount> _passes;
};

}  // namespace motte::inline host
