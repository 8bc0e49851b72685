#pragma once

#include "host/core/Gradient.h"
#include "host/core/Object.h"

namespace motte::inline host {

/// The main settings of a particle system. Times are seconds of its simulation, and lengths are in its object's space.
/// A particle keeps the start values that it was born with.
class ParticleMain final : public Object {
 public:
  /// Of one round of emitting.
  float duration = 5;
  bool loop = true;
  /// It plays whenever it is enabled.
  bool playOnEnable = true;
  /// Seconds of the simulation for each second of scaled time, or of unscaled time with `useUnscaledTime`. At 0 or
  /// less it stands still.
  float simulationSpeed = 1;
  /// It advances on the clock's unscaled time, so that it plays on while the game's time is slowed or stopped.
  bool useUnscaledTime = false;
  /// No particle is born while this many live.
  int maxParticles = 1000;

  float startLifetime = 5;
  float startSpeed = 5;
  /// The side of a particle's square.
  float startSize = 1;
  /// Each particle takes a colour of it by chance, every point of it as likely as another.
  Gradient startColor;
};

}  // namespace motte::inline host
