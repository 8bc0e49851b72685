#pragma once

namespace motte {

/// What the city's camera tells others about the player's fingers.
class SceneMove {
 public:
  /// Two or more touches are down in this frame, so none of them is a click on a building.
  static inline bool isTouchTwo = false;
};

}  // namespace motte
