/*
 * Simulates particles on the CPU and turns them into one mesh of quads. Each frame OnFrame hands
 * scaled time to Advance, which ages the particles, drops the expired ones and emits new ones
 * through EmitEvery and MakeParticle. A particle keeps its birth values and its age, and BuildMesh
 * works out its position from those. Building is lazy: Advance and Face set _isMeshStale, and
 * shownMesh rebuilds when it finds the mark.
 */
#include "host/particles/ParticleSystem.h"

#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {
namespace {

/// Systems differ from each other, and a run repeats.
std::minstd_rand NextGenerator() {
  // The engine has its default seed, so the seed a system gets depends on how many systems were
  // constructed before it.
  static std::mt19937 seeds;
  return std::minstd_rand(seeds());
}

/// The arrays of a mesh while it is built. All systems share them, so they keep their memory.
struct Quads {
  void Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
  }
  void Add(Vector3 centre, Vector3 right, Vector3 up, Color color) {
    // The indices count from the vertices present before this quad, so this loop must run before
    // the next one. With one quad stored, the second gets 4, 5, 6, 6, 7, 4.
    for (const int corner : {0, 1, 2, 2, 3, 0}) triangles.push_back(static_cast<int>(vertices.size()) + corner);
    for (const Vector2 uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
      vertices.push_back(centre + right * (uv.x - 0.5F) + up * (uv.y - 0.5F));
      uvs.push_back(uv);
      colors.push_back(color);
    }
  }

  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<int> triangles;
};

}  // namespace

ParticleSystem::ParticleSystem() : _random(NextGenerator()) {
  // Made with the first system and shared by the later ones. It is held by a pointer that is never
  // deleted, so no destructor runs for it at program exit.
  static const auto* const standard = new Ref<Material>(Material::Create("Unlit/Transparent"));
  SetSharedMaterial(*standard);
}

void ParticleSystem::OnCreate() { aboutToRender.Add({this, &ParticleSystem::Face}); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (_main->playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop(false);
  Clear(false);
}

void ParticleSystem::OnFrame() {
  if (_isPaused) return;
  Advance((_main->useUnscaledTime ? Clock::unscaledDeltaTime() : Clock::deltaTime()) * _main->simulationSpeed);
}

std::vector<Handle<ParticleSystem>> ParticleSystem::Reached(bool withChildren) {
  if (withChildren) return sceneObject().GetComponentsInChildren<ParticleSystem>();
  return {this};
}

void ParticleSystem::Play(bool withChildren) {
  for (const Handle<ParticleSystem>& system : Reached(withChildren)) {
    if (!std::exchange(system->_isEmitting, true)) system->_time = 0;
    system->_isPaused = false;
  }
}

void ParticleSystem::Stop(bool withChildren) {
  for (const Handle<ParticleSystem>& system : Reached(withChildren)) system->_isEmitting = false;
}

void ParticleSystem::Clear(bool withChildren) {
  // No stale mark is needed: shownMesh shows nothing while there are no particles, and Advance
  // sets the mark before it emits.
  for (const Handle<ParticleSystem>& system : Reached(withChildren)) system->_particles.clear();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  for (const Handle<ParticleSystem>& system : Reached(withChildren)) {
    system->_isPaused = true;
    if (restart) {
      system->_particles.clear();
      system->_isMeshStale = true;
      system->_isEmitting = true;
      system->_time = 0;
    }
    system->Advance(seconds);
  }
}

void ParticleSystem::Advance(float seconds) {
  // Zero, negative, infinite and NaN times leave the particles, the clock and the mesh as they
  // are.
  if (!std::isfinite(seconds) || seconds <= 0) return;
  _isMeshStale = true;
  // The old particles age before new ones are added, since EmitEvery gives the new ones an age
  // that already counts to the end of this step.
  for (Particle& particle : _particles) particle.age += seconds;
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!_isEmitting) return;

  const double before = std::exchange(_time, _time + seconds), duration = _main->duration;
  // With a duration of 5 and no loop, a step from 4.9 to 5.1 ends the emitting here, but still
  // emits for the part up to 5.
  _isEmitting = _main->loop || _time < duration;
  if (!(_main->startLifetime > 0)) return;
  // Whatever was born earlier would be gone by now.
  const double begin = std::max(before, _time - _main->startLifetime), end = _isEmitting ? _time : duration;
  // Bursts fall on multiples of the duration, the first at 0. They go before the steady emission,
  // so within a step they have first claim on the room under the limit.
  if (duration > 0) EmitEvery(duration, burstCount, begin, end);
  if (emissionRate > 0) EmitEvery(1.0 / emissionRate, 1, begin, end);
}

void ParticleSystem::EmitEvery(double interval, int count, double begin, double end) {
  const int limit = std::clamp(_main->maxParticles, 0, kMostParticles);
  // The range includes begin but not end, so successive steps neither repeat nor skip a moment.
  // For an interval of 0.5 from 0.6 to 1.5, first is 2 and turns is 1: it emits at 1.0 and leaves
  // 1.5 to the next step.
  const double first = std::ceil(begin / interval), turns = std::ceil(end / interval) - first;
  for (int turn = 0; turn < turns && count > 0 && particleCount() < limit; ++turn) {
    const auto age = static_cast<float>(_time - (first + turn) * interval);
    // A burst is cut to the room left: with a limit of 100 and 95 particles alive, a burst of 20
    // adds 5.
    for (int left = std::min(count, limit - particleCount()); left > 0; --left) _particles.push_back(MakeParticle(age));
  }
}

ParticleSystem::Particle ParticleSystem::MakeParticle(float age) {
  const auto chance = [this] { return std::uniform_real_distribution<float>()(_random); };
  // Even over the cap of the sphere.
  const float forward = Lerp(1.0F, std::cos(spreadAngle * kRadiansPerDegree), chance());
  // This makes the direction one unit long. Rounding may take forward slightly beyond 1, and the
  // max then keeps the root from becoming NaN.
  const float aside = std::sqrt(std::max(0.0F, 1 - forward * forward)), around = 2 * kPi * chance();
  const Vector3 direction{aside * std::cos(around), aside * std::sin(around), forward};
  return {direction * _main->startSpeed, _main->startColor.Evaluate(chance()), _main->startSize, _main->startLifetime,
          age};
}

void ParticleSystem::Face(Camera& camera) {
  // The object's own rotation is taken out because the mesh is drawn in the object's space, which
  // puts it back.
  const Quaternion facing = transform().rotation().inverse() * camera.transform().rotation();
  if (std::exchange(_facing, facing) != facing) _isMeshStale = true;
}

Mesh* ParticleSystem::shownMesh() {
  // Returning before the exchange keeps the stale mark for when there are particles again.
  if (_particles.empty()) return nullptr;
  if (std::exchange(_isMeshStale, false)) BuildMesh();
  return _mesh.get();
}

void ParticleSystem::BuildMesh() {
  auto& quads = Singleton<Quads>();
  quads.Clear();
  const Vector3 right = _facing * Vector3{1, 0, 0}, up = _facing * Vector3{0, 1, 0};
  for (const Particle& particle : _particles) {
    // This is v * t + a * t * t / 2, taken from birth, so no error builds up over the steps. With
    // v 4, a -2 and age 2 it gives (4 - 2) * 2 = 4. The lifetime is above 0, as Advance emits
    // nothing otherwise.
    quads.Add((particle.startVelocity + acceleration * (particle.age / 2)) * particle.age, right * particle.size,
              up * particle.size, particle.color * colorOverLifetime.Evaluate(particle.age / particle.lifetime));
  }
  _mesh->SetVertices(quads.vertices);
  _mesh->SetUvs(quads.uvs);
  _mesh->SetColors(quads.colors);
  _mesh->SetTriangles(quads.triangles);
}

}  // namespace motte::inline host
