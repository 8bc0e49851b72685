/*
 * Registers the two particle classes in the given Types table, pairing a name with a pointer to
 * each listed member. The names are separate strings, so renaming a C++ member does not change the
 * registered name.
 */
#include "host/core/Describe.h"
#include "host/particles/ParticleSystem.h"

namespace motte::inline host {

void DescribeHostParticles(Types& types) {
  // These are plain fields with no setter to react to a change. ParticleSystem reads the timing
  // and limits at each step, while the start values are copied into a particle at its birth and
  // later changes leave it alone.
  types.Class<ParticleMain>("Host.ParticleMain")
      .Field("duration", &ParticleMain::duration, kScriptStored)
      .Field("loop", &ParticleMain::loop, kScriptStored)
      .Field("playOnEnable", &ParticleMain::playOnEnable, kScriptStored)
      .Field("simulationSpeed", &ParticleMain::simulationSpeed, kScriptStored)
      .Field("useUnscaledTime", &ParticleMain::useUnscaledTime, kScriptStored)
      .Field("maxParticles", &ParticleMain::maxParticles, kScriptStored)
      .Field("startLifetime", &ParticleMain::startLifetime, kScriptStored)
      .Field("startSpeed", &ParticleMain::startSpeed, kScriptStored)
      .Field("startSize", &ParticleMain::startSize, kScriptStored)
      .Field("startColor", &ParticleMain::startColor, kScriptStored);

  // A member function pointer carries no default arguments, so Defaults repeats those of the
  // header and must be kept in step with it. Simulate gets two for its three parameters, which
  // leaves seconds to the caller.
  types.Class<ParticleSystem, Renderer>("Host.ParticleSystem")
      .Method("Play", &ParticleSystem::Play)
      .Defaults(true)
      .Method("Stop", &ParticleSystem::Stop)
      .Defaults(true)
      .Method("Clear", &ParticleSystem::Clear)
      .Defaults(true)
      .Method("Simulate", &ParticleSystem::Simulate)
      .Defaults(true, true)
      .Property("isPaused", &ParticleSystem::isPaused)
      .Property("isAlive", &ParticleSystem::isAlive)
      .Property("particleCount", &ParticleSystem::particleCount)
      .Property("main", &ParticleSystem::main, nullptr, kScriptStored)
      .Field("emissionRate", &ParticleSystem::emissionRate, kScriptStored)
      .Field("burstCount", &ParticleSystem::burstCount, kScriptStored)
      .Field("spreadAngle", &ParticleSystem::spreadAngle, kScriptStored)
      .Field("acceleration", &ParticleSystem::acceleration, kScriptStored)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime, kScriptStored);
}

}  // namespace motte::inline host
