#include "host/core/Describe.h"
#include "host/particles/ParticleSystem.h"

namespace motte::inline host {

void DescribeHostParticles(Types& types) {
  constexpr unsigned kBoth = kScript | kStored;

  types.Class<ColorGradient>("Host.ColorGradient")
      .Constructor([](Color only) { return ColorGradient{only, only}; })
      .Constructor<Color, Color>()
      .Method("Evaluate", &ColorGradient::Evaluate)
      .Field("from", &ColorGradient::from)
      .Field("to", &ColorGradient::to);

  types.Class<ParticleMain>("Host.ParticleMain")
      .Field("duration", &ParticleMain::duration, kBoth)
      .Field("loop", &ParticleMain::loop, kBoth)
      .Field("playOnEnable", &ParticleMain::playOnEnable, kBoth)
      .Field("simulationSpeed", &ParticleMain::simulationSpeed, kBoth)
      .Field("maxParticles", &ParticleMain::maxParticles, kBoth)
      .Field("startLifetime", &ParticleMain::startLifetime, kBoth)
      .Field("startSpeed", &ParticleMain::startSpeed, kBoth)
      .Field("startSize", &ParticleMain::startSize, kBoth)
      .Field("startColor", &ParticleMain::startColor, kBoth);

  types.Class<ParticleSystem, Renderer>("Host.ParticleSystem")
      .Method("Play", &ParticleSystem::Play)
      .Defaults(true)
      .Method("Stop", &ParticleSystem::Stop)
      .Defaults(true)
      .Method("Clear", &ParticleSystem::Clear)
      .Defaults(true)
      .Property("isAlive", &ParticleSystem::isAlive)
      .Property("particleCount", &ParticleSystem::particleCount)
      .Property("main", &ParticleSystem::main, nullptr, kBoth)
      .Field("emissionRate", &ParticleSystem::emissionRate, kBoth)
      .Field("burstCount", &ParticleSystem::burstCount, kBoth)
      .Field("spreadAngle", &ParticleSystem::spreadAngle, kBoth)
      .Field("acceleration", &ParticleSystem::acceleration, kBoth)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime, kBoth);
}

}  // namespace motte::inline host
