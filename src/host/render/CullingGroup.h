#pragma once

#include "host/core/Callback.h"
#include "host/core/Handle.h"
#include "host/core/Maths.h"

namespace motte::inline host {

class Camera;
class Transform;

/// What changed for one sphere of a `CullingGroup`.
class CullingGroupEvent final : public Object {
 public:
  bool hasBecomeVisible() const { return isVisible && !wasVisible; }
  bool hasBecomeInvisible() const { return !isVisible && wasVisible; }

  /// Of the sphere in the group's list.
  int index = 0;
  bool isVisible = false, wasVisible = false;
  /// Distance bands: 0 up to the first of the group's distances, and the count of distances beyond the last.
  int currentDistance = 0, previousDistance = 0;
};

/// Follows which of a list of bounding spheres a camera sees, and how far each is from a reference point, in bands,
/// and calls back when a sphere's visibility or band changes. Every enabled group with a camera is evaluated once a
/// frame before drawing, also when nothing is drawn, and after its spheres are set the next evaluation reports each
/// of them once. Main thread only; the callback runs under no lock and may change the group.
class CullingGroup final : public Object {
 public:
  struct BoundingSphere {
    Vector3 position;
    float radius = 0;
  };
  using StateChanged = Callback<void(Ref<CullingGroupEvent>)>;

  /// Evaluates every live group, in the order they were made.
  static void EvaluateAll();

  CullingGroup();
  ~CullingGroup() override;
  CullingGroup(const CullingGroup&) = delete;
  CullingGroup& operator=(const CullingGroup&) = delete;

  /// Replaces the spheres; all of them count.
  void SetBoundingSpheres(std::vector<BoundingSphere> spheres);
  /// Only the first `count` count, at most all of them.
  void SetBoundingSphereCount(int count);
  int boundingSphereCount() const { return _count; }
  /// Throws `Error` for an index outside the list. A moved sphere keeps its state until the next evaluation.
  const BoundingSphere& GetBoundingSphere(int index) const;
  void SetBoundingSphere(int index, BoundingSphere sphere);
  /// Ascending, in world units: band b holds the spheres whose surfaces are farther than distance b - 1 and no farther
  /// than distance b from the reference point.
  void SetBoundingDistances(std::vector<float> distances);
  /// Where distances are measured from; without one, from the camera.
  void SetDistanceReferencePoint(Handle<Transform> point) { _reference = point; }

  /// As of the last evaluation. Throws `Error` for an index outside the counted spheres.
  bool IsVisible(int index) const;
  int GetDistance(int index) const;

  /// Finds the state of every counted sphere and reports what changed. Nothing without a live camera.
  void Evaluate();
  /// Stops it for good: it is evaluated no more and forgets its spheres and callback.
  void Dispose();

  /// Whose view tells what is visible; without one the group is not evaluated.
  Handle<Camera> targetCamera;
  /// Called for each sphere whose visibility or band changed, with what changed, in the order of the spheres.
  StateChanged onStateChanged;
  /// A group that is not enabled is not evaluated, and keeps the states that it found last.
  bool enabled = true;

 private:
  struct State {
    bool isVisible = false;
    int distance = 0;
  };

  void CheckIndex(int index, int count) const;
  int BandOf(float distance) const;

  std::vector<BoundingSphere> _spheres;
  std::vector<State> _states;
  std::vector<float> _distances;
  Handle<Transform> _reference;
  int _count = 0;
  /// Whether the next evaluation reports every sphere.
  bool _isFresh = true;
  bool _isDisposed = false;
  /// Reused from one evaluation to the next.
  std::vector<Ref<CullingGroupEvent>> _events;
};

}  // namespace motte::inline host
