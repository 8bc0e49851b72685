#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {

/// An object's place in the tree and in space. Every scene object has exactly one, and it goes only with its object.
class Transform final : public Component {
 public:
  /// Empty for a root.
  Handle<Transform> parent() const { return _parent; }
  /// The same for a walk up the tree within one call, which the tree cannot change meanwhile: null for a root.
  const Transform* parentInWalk() const { return _parent; }
  Transform& root();
  /// Appends this to the parent's children; an empty handle makes it a root. Throws `Error` for a parent below itself.
  void SetParent(Handle<Transform> parent, bool keepWorldPose = true);
  /// True for `ancestor` itself too.
  bool IsChildOf(const Transform& ancestor) const;

  int childCount() const { return static_cast<int>(_children.size()); }
  /// Throws `Error` for an index out of range.
  Transform& GetChild(int index) const;
  /// A copy, so the tree may change while it is walked.
  std::vector<Handle<Transform>> children() const { return {_children.begin(), _children.end()}; }
  /// A descendant, active or not, by the names that lead to it: "Panel/Title". Empty when there is none.
  Handle<Transform> Find(std::string_view path) const;
  int siblingIndex() const;
  /// An index out of range means the last place.
  void SetSiblingIndex(int index);

  Vector3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 position);
  Quaternion localRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale);

  Vector3 position() const { return localToWorld().TransformPoint({}); }
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  /// The product of the scales up to the root; exact when nothing on the way is turned.
  Vector3 worldScale() const;

  Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
  Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
  Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
  void LookAt(Vector3 worldPoint) { SetRotation(Quaternion::LookRotation(worldPoint - position())); }

  const Matrix4& localToWorld() const {
    if (_stale) Recompute();
    return _localToWorld;
  }
  Matrix4 worldToLocal() const { return localToWorld().inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return localToWorld().TransformPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocal().TransformPoint(world); }
  /// Directions are turned, but neither scaled nor moved.
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return rotation().inverse() * world; }

  /// Differs from its last reading when this transform or one above it has changed. Never 0.
  uint64_t poseVersion() const {
    if (!_poseSeen) MarkPoseSeen();
    return _poseVersion;
  }

  // Transforms come from blocks of their own, so that a tree made at once lies together in memory and a walk over it,
  // such as a figure's pose, reads as few cache lines as the poses and matrices themselves take.
  static void* operator new(size_t size);
  static void operator delete(void* memory);

 private:
  friend class SceneObject;
  friend class Scenes;

  std::vector<Transform*>& siblings() const;
  void Link(Transform* parent);
  void Unlink();
  void ChildrenChanged() { _onlyChild = _children.size() == 1 ? _children.front() : nullptr; }
  void MarkStale();
  void Recompute() const;
  /// A version that has been read is read above too, so that a move of an ancestor reaches every reader below it.
  void MarkPoseSeen() const;

  // What a frame's moves read and write lies together, in the order they read it, so that it takes as few cache lines
  // as it can: the links and flags that marking reads, the pose, and the matrix.

  // The tree's own links. An object leaves the tree before it is freed.
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  /// The child when there is only one, as along a limb, so that marking walks a chain without reading the list.
  Transform* _onlyChild = nullptr;
  /// When a transform is stale, so are all below it. When its version has not been read since it last moved on,
  /// neither have those below it.
  mutable bool _stale = true;
  mutable bool _poseSeen = false;
  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale{1, 1, 1};
  mutable Matrix4 _localToWorld;
  /// Moves on when the pose changes after it was read, without computing the matrix.
  uint64_t _poseVersion = 1;
};

}  // namespace motte::inline host
