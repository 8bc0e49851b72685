#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/scene/Component.h"

namespace motte::inline host {

class ConeTwistJoint;
class Rigidbody;

/// Turns an animated figure into a ragdoll and back, and makes it flinch when hit. Each part is a bone with a capsule
/// and a rigid body of its own, kinematic while the figure is animated, so that rays and bodies meet the animated pose.
/// Going ragdoll disables the object's `Animation`, turns the bodies dynamic and joins each to its parent part with a
/// cone-twist joint; `BlendToAnimation` undoes that and blends the bones from where they fell back to the animated
/// pose. A hit reaction bends the chain from the part hit up to the first part, springs it back, and fades out after
/// `hitReactionTime`, all over the animated pose. Its parts and joints end with it.
class RagdollManager final : public Component {
 public:
  enum class State { Animated, Ragdolled, BlendToAnimation };

  RagdollManager();
  ~RagdollManager() override;

  /// Makes the bone a part of `mass` kilograms: a capsule of `radius` metres along its local +y, `length` metres
  /// long from the bone's origin, with a kinematic `Rigidbody` and a `BodyPartCollider`. The part's parent is the
  /// nearest bone above it that is a part. Gives the part's number. Throws `Error` for a bone that is not under this
  /// object or is a part already, or for a size or mass that is not above 0.
  int AddBodyPart(Handle<Transform> bone, float radius, float length, float mass);
  int partCount() const { return static_cast<int>(_parts.size()); }
  Handle<Transform> GetBone(int part) const;
  /// -1 for the first part, or an index out of range.
  int GetParentPart(int part) const;
  State state() const { return _state; }
  bool isRagdolled() const { return _state == State::Ragdolled; }
  /// True while a hit reaction moves the bones.
  bool isReacting() const { return _reactionTime >= 0; }

  /// Bends the hit parts' chains by `forceVelocity` (metres a second, world space) across them, and springs them back.
  /// Ignored while ragdolled, and within `hitInterval` of the last hit taken.
  void StartHitReaction(const std::vector<int>& parts, Vector3 forceVelocity);
  /// Goes ragdoll where the bones stand, the hit parts gaining `partVelocity` and every part `overallVelocity`
  /// (metres a second, world space). When already ragdolled, only pushes. Ignored within `hitInterval` of the last hit.
  void StartRagdoll(const std::vector<int>& parts, Vector3 partVelocity, Vector3 overallVelocity);
  /// Stops being a ragdoll and blends back to the animation over `blendTime`. Nothing unless ragdolled.
  void BlendToAnimation();

  /// Seconds within which a second hit is ignored.
  float hitInterval = 0.1F;
  /// Seconds that a hit reaction lasts before it fades out over `blendTime`.
  float hitReactionTime = 0.3F;
  /// Seconds of a blend back to the animation.
  float blendTime = 0.4F;
  /// Degrees that a part bends for each metre a second of a hit across it, at most 60.
  float hitBend = 6;
  /// Degrees that a joint lets a part swing from its parent's axis, and turn about its own.
  float swingLimit = 45;
  float twistLimit = 30;

 private:
  /// A bone's local pose: where the animation put it, and what this manager wrote over it.
  struct Pose {
    Vector3 position;
    Quaternion rotation;
  };
  struct Part {
    Handle<Transform> bone;
    Handle<Rigidbody> body;
    int parent;
    float mass;
    /// Its bend in the hit reaction: about a world axis, degrees at the peak.
    Vector3 bendAxis;
    float bend = 0;
    /// Where the ragdoll left it, for the blend back.
    Pose fallen;
    /// What this manager last wrote, and the pose under it.
    std::optional<Pose> written;
    Pose base;
  };

  void OnLateFrame() override;
  void OnDestroy() override;
  /// True when a hit may be taken now, which it then is.
  bool TakeHit();
  bool IsPart(int part) const { return part >= 0 && part < partCount(); }
  /// The bone's pose without what this manager wrote over it last frame.
  Pose BaseOf(Part& part) const;
  void Write(Part& part, Pose pose);
  /// Leaves the bones as the animation has them.
  void Release();
  void SetAnimated(bool animated);

  std::vector<Part> _parts;
  std::vector<std::unique_ptr<ConeTwistJoint>> _joints;
  State _state = State::Animated;
  /// Seconds since the hit reaction began; below 0 when there is none.
  float _reactionTime = -1;
  float _blendTime = 0;
  float _lastHit = -1e9F;
  /// The animation components that going ragdoll turned off.
  std::vector<Handle<Component>> _paused;
};

}  // namespace motte::inline host
