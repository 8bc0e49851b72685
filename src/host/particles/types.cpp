#include "host/core/Describe.h"
#include "host/particles/ParticleSystem.h"

namespace motte::inline host {

void DescribeHostParticles(Types& types) {
  types.Class<ColorGradient>("Host.ColorGradient")
      .Constructor([](Color only) { return ColorGradient{only, only}; })
      .Constructor<Color, Color>()
      .Method("Evaluate", &ColorGradient::Evaluate)
      .Field("from", &ColorGradient::from)
      .Field("to", &ColorGradient::to);

  types.Class<ParticleMain>("Host.ParticleMain")
      .Field("duration", &ParticleMain::duration, kScript | kStored)
      .Field("loop", &ParticleMain::loop, kScript | kStored)
      .Field("playOnEnable", &ParticleMain::playOnEnable, kScript | kStored)
      .Field("simulationSpeed", &ParticleMain::simulationSpeed, kScript | kStored)
      .Field("maxParticles", &ParticleMain::maxParticles, kScript | kStored)
      .Field("startLifetime", &ParticleMain::startLifetime, kScript | kStored)
      .Field("startSpeed", &ParticleMain::startSpeed, kScript | kStored)
      .Field("startSize", &ParticleMain::startSize, kScript | kStored)
      .Field("startColor", &ParticleMain::startColor, kScript | kStored);

  types.Class<ParticleSystem, Renderer>("Host.ParticleSystem")
      .Method("Play", &ParticleSystem::Play)
      .Defaults(true)
      .Method("Stop", &ParticleSystem::Stop)
      .Defaults(true)
      .Method("Clear", &ParticleSystem::Clear)
      .Defaults(true)
      .Property("isAlive", &ParticleSystem::isAlive)
      .Property("particleCount", &ParticleSystem::particleCount)
      .Property("main", &ParticleSystem::main, nullptr, kScript | kStored)
      .Field("emissionRate", &ParticleSystem::emissionRate, kScript | kStored)
      .Field("burstCount", &ParticleSystem::burstCount, kScript | kStored)
      .Field("spreadAngle", &ParticleSystem::spreadAngle, kScript | kStored)
      .Field("acceleration", &ParticleSystem::acceleration, kScript | kStored)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime, kScript | kStored);
}

}  // namespace motte::inline host
