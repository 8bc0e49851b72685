/*
 * Advances the root particle system by hand with unscaled time and counts the seconds played in
 * `_timeCount`. That count, not the particles, decides when an effect that does not loop is
 * stopped and cleared.
 */
#include "worldmap/city/scenefx/IgnoreTimeParticleSystem.h"

#include "host/particles/ParticleSystem.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte {

void IgnoreTimeParticleSystem::InitChildren() {
  _particleSystems = sceneObject().GetComponentsInChildren<ParticleSystem>();
}

void IgnoreTimeParticleSystem::OnCreate() {
  _rootParticleSystem = GetComponent<ParticleSystem>();
  InitChildren();
  // From now on the systems advance only when this component says so.
  if (_rootParticleSystem) _rootParticleSystem->Simulate(0, true, false);
}

void IgnoreTimeParticleSystem::OnFrame() {
  if (!_rootParticleSystem || !_rootParticleSystem->isAlive()) {
    // A finished system resets the count, so that the next play gets its full duration.
    _timeCount = 0;
    return;
  }
  const float seconds = Clock::unscaledDeltaTime();
  _timeCount += seconds;
  _rootParticleSystem->Simulate(seconds, true, false);
  const ParticleMain& main = *_rootParticleSystem->main();
  if (main.loop || _timeCount < main.duration) return;
  _rootParticleSystem->Stop(true);
  _rootParticleSystem->Clear(true);
  _timeCount = 0;
}

}  // namespace motte
