/*
 * Keeps a visibility flag and a distance band for each sphere and reports the differences between
 * two evaluations. `EvaluateAll` walks a registry that the constructor and destructor maintain,
 * and `Evaluate` compares new states with stored ones, gathers events and only then calls back.
 * Setters never call back themselves: their effect shows at the next evaluation.
 */
#include "host/render/CullingGroup.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/render/Camera.h"
#include "host/render/Frustum.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

/// The live groups, in the order they were made.
std::vector<CullingGroup*>& Groups() { return Singleton<std::vector<CullingGroup*>>(); }

}  // namespace

void CullingGroup::EvaluateAll() {
  // Callbacks may make and destroy groups.
  std::vector<Handle<CullingGroup>> groups(Groups().begin(), Groups().end());
  for (const Handle<CullingGroup>& group : groups) {
    // The handle is empty if an earlier callback destroyed the group. A group made meanwhile is
    // not in the copied list and waits for the next call.
    if (group) group->Evaluate();
  }
}

CullingGroup::CullingGroup() { Groups().push_back(this); }

CullingGroup::~CullingGroup() { std::erase(Groups(), this); }

void CullingGroup::SetBoundingSpheres(std::vector<BoundingSphere> spheres) {
  _spheres = std::move(spheres);
  _count = static_cast<int>(_spheres.size());
  _isFresh = true;
}

void CullingGroup::SetBoundingSphereCount(int count) {
  _count = std::clamp(count, 0, static_cast<int>(_spheres.size()));
  _isFresh = true;
}

void CullingGroup::CheckIndex(int index, int count) const {
  if (index < 0 || index >= count) {
    throw Error(fmt::format("The culling group has no sphere {}: it has {}", index, count));
  }
}

const CullingGroup::BoundingSphere& CullingGroup::GetBoundingSphere(int index) const {
  CheckIndex(index, static_cast<int>(_spheres.size()));
  return _spheres[index];
}

void CullingGroup::SetBoundingSphere(int index, BoundingSphere sphere) {
  CheckIndex(index, static_cast<int>(_spheres.size()));
  _spheres[index] = sphere;
}

void CullingGroup::SetBoundingDistances(std::vector<float> distances) {
  // Equal neighbours pass, but the band between them stays empty. A refused list leaves the old
  // distances in place.
  if (!std::ranges::is_sorted(distances)) throw Error("The distances of a culling group must rise");
  _distances = std::move(distances);
}

bool CullingGroup::IsVisible(int index) const {
  // The states may lag behind the spheres: with 3 states and 5 spheres just set, index 3 throws
  // until the next evaluation.
  CheckIndex(index, std::min(_count, static_cast<int>(_states.size())));
  return _states[index].isVisible;
}

int CullingGroup::GetDistance(int index) const {
  CheckIndex(index, std::min(_count, static_cast<int>(_states.size())));
  return _states[index].distance;
}

int CullingGroup::BandOf(float distance) const {
  // With distances 10 and 20, a distance of 10 gives band 0, 10.5 gives 1 and 25 gives 2; without
  // distances it is 0.
  return static_cast<int>(std::ranges::lower_bound(_distances, distance) - _distances.begin());
}

void CullingGroup::Evaluate() {
  if (_isDisposed || !enabled || !targetCamera) return;
  const Camera& camera = *targetCamera;
  const Frustum frustum(camera.viewProjection());
  const Vector3 from = _reference ? _reference->position() : camera.transform().position();
  // Taken only after the early return, so a group that is disabled or has no camera still owes its
  // full report later.
  const bool isFresh = std::exchange(_isFresh, false);
  _states.resize(_spheres.size());

  _events.clear();
  for (int index = 0; index < _count; ++index) {
    const BoundingSphere& sphere = _spheres[index];
    const State now{frustum.Touches(sphere.position, sphere.radius),
                    BandOf(std::max(Distance(sphere.position, from) - sphere.radius, 0.0F))};
    const State was = std::exchange(_states[index], now);
    if (!isFresh && now.isVisible == was.isVisible && now.distance == was.distance) continue;
    auto event = New<CullingGroupEvent>();
    event->index = index;
    event->isVisible = now.isVisible;
    event->wasVisible = was.isVisible;
    event->currentDistance = now.distance;
    event->previousDistance = was.distance;
    _events.push_back(std::move(event));
  }
  // The new states are already stored, so changes found while no callback is set are not reported
  // later.
  if (_events.empty() || !onStateChanged) return;

  // The callback may set the spheres, dispose of the group or drop the last reference to it.
  const Ref<CullingGroup> held = this;
  // The callback and events are held locally, because a callback may replace `onStateChanged` or
  // evaluate the group again, which clears `_events`.
  const StateChanged callback = onStateChanged;
  const std::vector<Ref<CullingGroupEvent>> events = std::move(_events);
  for (const Ref<CullingGroupEvent>& event : events) {
    if (_isDisposed) break;
    LogFailureOf([&] { callback(event); });
  }
}

void CullingGroup::Dispose() {
  _isDisposed = true;
  _spheres = {};
  _states = {};
  _count = 0;
  onStateChanged = nullptr;
  targetCamera = {};
}

}  // namespace motte::inline host
