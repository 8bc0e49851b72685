#pragma once

#include "host/core/Maths.h"
#include "host/core/Object.h"

namespace motte::inline host {

/// The colours between two colours.
struct ColorGradient {
  /// `share` runs from 0 to 1.
  Color Evaluate(float share) const { return Lerp(from, to, share); }

  Color from = kWhite, to = kWhite;
};

/// The main settings of a particle system. Times are seconds of its simulation, and lengths are in its object's space.
/// A particle keeps the start values that it was born with.
class ParticleMain final : public Object {
 public:
  /// Of one round of emitting.
  float duration = 5;
  bool loop = true;
  /// It plays whenever it is enabled.
  bool playOnEnable = true;
  /// Seconds of the simulation for each second of scaled time. At 0 or less it stands still.
  float simulationSpeed = 1;
  /// No particle is born while this many live.
  int maxParticles = 1000;

  float startLifetime = 5;
  float startSpeed = 5;
  /// The side of a particle's square.
  float startSize = 1;
  /// Each particle takes one of these colours by chance.
  ColorGradient startColor;
};

}  // namespace motte::inline host
