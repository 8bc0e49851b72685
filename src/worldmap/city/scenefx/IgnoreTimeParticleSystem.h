#pragma once

#include <vector>

#include "host/scene/Component.h"

namespace motte::inline host {
class ParticleSystem;
}  // namespace motte::inline host

namespace motte {

/// Plays its object's particle effect, children included, on unscaled time, so that it runs on while the game is
/// slowed or stopped. A system that does not loop is stopped and cleared once its duration has passed.
class IgnoreTimeParticleSystem : public Component {
 public:
  /// Finds the particle systems of the object and of its active descendants again.
  void InitChildren();

  Handle<ParticleSystem> _rootParticleSystem;
  std::vector<Handle<ParticleSystem>> _particleSystems;
  /// Unscaled seconds played.
  float _timeCount = 0;

 protected:
  void OnCreate() override;

 private:
  void OnFrame() override;
};

}  // namespace motte
