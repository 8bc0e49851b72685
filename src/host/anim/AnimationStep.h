#pragma once

#include <cstddef>

// Private to this folder.
namespace motte::inline host {

class Component;

/// The frame step of animation: each enabled player moves on once a frame, after `OnFrame` and before `OnLateFrame`,
/// in the order the players were enabled.
class AnimationStep {
 public:
  using Advance = void (*)(Component& player);

  /// Keeps the player's place in `place`, for `Remove`; the step updates it as players leave.
  static void Add(Component& player, Advance advance, size_t& place);
  /// Sets `place` back to none. Safe during the step.
  static void Remove(size_t& place);
};

}  // namespace motte::inline host
