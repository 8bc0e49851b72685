#pragma once

#include <random>

#include "host/particles/ParticleMain.h"
#include "host/render/Renderer.h"

namespace motte::inline host {

/// Emits squares from its object's origin, moves them in that object's space and draws them facing the camera, the
/// oldest first. It is its own renderer, and starts with a material of the shader "Unlit/Transparent". Disabling it
/// stops and clears it.
class ParticleSystem final : public Renderer {
 public:
  /// The limit of `ParticleMain::maxParticles`.
  static constexpr int kMostParticles = 100000;

  ParticleSystem();

  const Ref<ParticleMain>& main() const { return _main; }

  // With `withChildren`, these also reach the systems of the active objects below.
  /// Starts a round of emitting, unless one is under way, and lets a paused system advance on its own again.
  void Play(bool withChildren = true);
  /// Ends the emitting. The particles live on.
  void Stop(bool withChildren = true);
  /// Removes the particles.
  void Clear(bool withChildren = true);
  /// Advances by `seconds` of simulation time at once, from the start of a new round with `restart`, and pauses: from
  /// then on the system moves only when it is simulated again, until `Play`. So whoever simulates it every frame owns
  /// its advance, and `Simulate(0, withChildren, false)` only takes that over.
  void Simulate(float seconds, bool withChildren = true, bool restart = true);

  /// Whether it emits or still has particles.
  bool isAlive() const { return _isEmitting || !_particles.empty(); }
  /// It does not advance on its own: it was simulated, and has not been played since.
  bool isPaused() const { return _isPaused; }
  int particleCount() const { return static_cast<int>(_particles.size()); }

  /// Particles a second.
  float emissionRate = 10;
  /// Further particles at the start of each round.
  int burstCount = 0;
  /// How far a particle's direction may be from +z, in degrees: 180 is every way.
  float spreadAngle = 25;
  Vector3 acceleration;
  /// Multiplies a particle's colour, from its birth at 0 to its end at 1.
  Gradient colorOverLifetime;

 private:
  struct Particle {
    Vector3 startVelocity;
    Color color;
    float size, lifetime, age;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  Mesh* shownMesh() override;

  std::vector<Handle<ParticleSystem>> Reached(bool withChildren);
  /// The result does not depend on the steps in which the time passes.
  void Advance(float seconds);
  /// Emits `count` particles at each multiple of `interval` from `begin` up to `end`, aged to the present.
  void EmitEvery(double interval, int count, double begin, double end);
  Particle MakeParticle(float age);
  void Face(Camera& camera);
  void BuildMesh();

  Ref<ParticleMain> _main = New<ParticleMain>();
  std::vector<Particle> _particles;
  bool _isEmitting = false;
  bool _isPaused = false;
  /// Since `Play`.
  double _time = 0;
  std::minstd_rand _random;

  Ref<Mesh> _mesh = New<Mesh>();
  bool _isMeshStale = true;
  /// The camera's rotation in the object's space.
  Quaternion _facing;
};

}  // namespace motte::inline host
