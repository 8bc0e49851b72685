/*
 * Gives bones capsules and bodies, and moves between three states: animated, ragdolled and
 * blending back. While animated, a hit only bends bones on top of the animation, in `OnLateFrame`.
 * A ragdoll pauses the animation players, frees the bodies and joins them; the way back makes them
 * kinematic and blends from the fallen pose. `base` and `written` tell the animation's pose from
 * the one written here, so that offsets don't pile up from frame to frame.
 */
#include "host/ragdoll/RagdollManager.h"

#include <fmt/format.h>

#include <cmath>

#include "host/anim/Animation.h"
#include "host/anim/Animator.h"
#include "host/core/Error.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/ConeTwistJoint.h"
#include "host/physics/Rigidbody.h"
#include "host/ragdoll/BodyPartCollider.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

constexpr float kMostBend = 60;
/// A hit's bend halves with each part further up the chain.
constexpr float kBendFalloff = 0.5F;
/// The share of the reaction's time at which the bend peaks.
constexpr float kPeakShare = 1.0F / 3;

/// A critically damped spring struck at 0: rises to 1 at `peak` seconds and dies away.
float Spring(float seconds, float peak) {
  // At `peak` x is 1 and the result 1; at twice the peak it is 2/e, about 0.74. `peak` must be
  // above 0.
  const float x = seconds / peak;
  return x * std::exp(1 - x);
}

}  // namespace

RagdollManager::RagdollManager() = default;
RagdollManager::~RagdollManager() = default;

int RagdollManager::AddBodyPart(Handle<Transform> bone, float radius, float length, float mass) {
  if (!bone || !bone->IsChildOf(transform())) {
    throw Error(fmt::format("A body part of {} must be a bone under it", sceneObject().name));
  }
  // Written so that not a number is refused too.
  if (!(radius > 0) || !(length > 0) || !(mass > 0)) {
    throw Error(fmt::format("A body part needs a radius, a length and a mass above 0, not {}, {} and {}", radius,
                            length, mass));
  }
  for (const Part& part : _parts) {
    if (part.bone == bone) throw Error(fmt::format("{} is a body part already", bone->sceneObject().name));
  }
  int parent = -1;
  // Finds the nearest bone above that is a part already. Parts must therefore be added from the
  // root outwards: a bone added later does not become the parent of those below it.
  for (Transform* above = bone->parent().get(); above && parent < 0; above = above->parent().get()) {
    for (size_t index = 0; index < _parts.size(); ++index) {
      if (_parts[index].bone.get() == above) parent = static_cast<int>(index);
    }
  }

  SceneObject& object = bone->sceneObject();
  const Handle<CapsuleCollider> capsule = object.AddComponent<CapsuleCollider>();
  capsule->SetDirection(CapsuleCollider::kY);
  capsule->SetRadius(radius);
  // A capsule can't be shorter than its two round ends: radius 0.2 and length 0.3 give a height of
  // 0.4.
  capsule->SetHeight(std::max(length, 2 * radius));
  capsule->SetCenter({0, length / 2, 0});
  const Handle<Rigidbody> body = object.AddComponent<Rigidbody>();
  body->SetMass(mass);
  // While animated, the body follows its bone instead of falling.
  body->SetIsKinematic(_state != State::Ragdolled);
  const int index = partCount();
  const Handle<BodyPartCollider> marker = object.AddComponent<BodyPartCollider>();
  marker->index = index;
  marker->manager = Handle<RagdollManager>(this);
  _parts.push_back({.bone = bone, .body = body, .parent = parent, .mass = mass});
  return index;
}

Handle<Transform> RagdollManager::GetBone(int part) const { return IsPart(part) ? _parts[part].bone : nullptr; }

int RagdollManager::GetParentPart(int part) const { return IsPart(part) ? _parts[part].parent : -1; }

bool RagdollManager::TakeHit() {
  const float now = Clock::time();
  // Hit reactions and ragdolls share this interval. At 0.5 seconds, after a hit at 1.0 one at 1.3
  // is refused and one at 1.6 counts, as a refused hit does not restart the wait.
  if (now - _lastHit < hitInterval) return false;
  _lastHit = now;
  return true;
}

void RagdollManager::StartHitReaction(const std::vector<int>& parts, Vector3 forceVelocity) {
  if (_state == State::Ragdolled || !std::isfinite(forceVelocity.x + forceVelocity.y + forceVelocity.z)) return;
  // `TakeHit` comes last, so that a hit on no known part does not use up the interval.
  if (std::ranges::none_of(parts, [this](int part) { return IsPart(part); }) || !TakeHit()) return;
  for (Part& part : _parts) part.bend = 0;
  for (const int hit : parts) {
    if (!IsPart(hit)) continue;
    // In a chain of parts 0, 1 and 2, a hit on 2 bends it fully and 1 by half, and leaves 0 alone.
    // A hit on 0 itself does bend it.
    float share = 1;
    // Up to the first part, which carries the others and stays.
    for (int index = hit; index >= 0 && (index == hit || _parts[index].parent >= 0);
         index = _parts[index].parent, share *= kBendFalloff) {
      Part& part = _parts[index];
      if (!part.bone) continue;
      // Turning about this axis tips the bone along the push. A push along the bone gives no
      // length and so no bend.
      const Vector3 across = Cross(part.bone->TransformDirection({0, 1, 0}), forceVelocity);
      const float bend = std::min(kMostBend, hitBend * Length(across)) * share;
      // Of several hits the strongest bend wins; they don't add up. A bend of 0 stops here, before
      // its axis would be normalized.
      if (bend <= part.bend) continue;
      part.bend = bend;
      part.bendAxis = Normalized(across);
    }
  }
  _reactionTime = 0;
}

void RagdollManager::StartRagdoll(const std::vector<int>& parts, Vector3 partVelocity, Vector3 overallVelocity) {
  if (_parts.empty() || !TakeHit()) return;
  if (_state != State::Ragdolled) {
    // It falls from the pose the animation gave, and would go back to it when nothing plays.
    Release();
    SetAnimated(false);
    _state = State::Ragdolled;
    for (Part& part : _parts) {
      if (!part.bone) continue;
      // Taken after `Release`, so it holds no leftover bend.
      part.base = {part.bone->localPosition(), part.bone->localRotation()};
      // `AddForce` ignores kinematic bodies, so this has to come before the pushes below.
      if (part.body) part.body->SetIsKinematic(false);
    }
    for (const Part& part : _parts) {
      if (part.parent < 0 || !part.body || !_parts[part.parent].body) continue;
      _joints.push_back(std::make_unique<ConeTwistJoint>(*_parts[part.parent].body, *part.body, part.bone->position(),
                                                         part.bone->TransformDirection({0, 1, 0}), swingLimit,
                                                         twistLimit));
    }
  }
  // The whole figure gains one velocity whatever the parts weigh; the parts hit gain
  // `partVelocity` on top. For a figure already fallen, these pushes are all that happens.
  for (Part& part : _parts) {
    if (part.body) part.body->AddForce(overallVelocity, ForceMode::VelocityChange);
  }
  for (const int hit : parts) {
    if (IsPart(hit) && _parts[hit].body) _parts[hit].body->AddForce(partVelocity, ForceMode::VelocityChange);
  }
}

void RagdollManager::BlendToAnimation() {
  if (_state != State::Ragdolled) return;
  _joints.clear();
  for (Part& part : _parts) {
    if (!part.bone) continue;
    part.fallen = {part.bone->localPosition(), part.bone->localRotation()};
    // As though written here: unless the animation poses the bone anew, it goes back to where it fell from.
    part.written = part.fallen;
    if (part.body) part.body->SetIsKinematic(true);
  }
  SetAnimated(true);
  _state = State::BlendToAnimation;
  _blendTime = 0;
}

RagdollManager::Pose RagdollManager::BaseOf(Part& part) const {
  // Each channel on its own, as a clip may pose one and leave the other.
  Pose now{part.bone->localPosition(), part.bone->localRotation()};
  if (!part.written) return now;
  // A channel that still equals what was written here was not posed since, so the remembered base
  // stands. Otherwise the current value is the animation's new pose.
  if (part.written->position == now.position) now.position = part.base.position;
  if (part.written->rotation == now.rotation) now.rotation = part.base.rotation;
  return now;
}

void RagdollManager::Write(Part& part, Pose pose) {
  part.bone->SetLocalPosition(pose.position);
  part.bone->SetLocalRotation(pose.rotation);
  // Read back, as the transform may keep them a little differently.
  part.written = Pose{part.bone->localPosition(), part.bone->localRotation()};
}

void RagdollManager::Release() {
  for (Part& part : _parts) {
    if (part.bone && part.written) {
      const Pose base = BaseOf(part);
      part.bone->SetLocalPosition(base.position);
      part.bone->SetLocalRotation(base.rotation);
    }
    part.written.reset();
    part.bend = 0;
  }
  _reactionTime = -1;
}

void RagdollManager::SetAnimated(bool animated) {
  if (animated) {
    for (const Handle<Component>& paused : _paused) {
      if (paused) paused->SetEnabled(true);
    }
    _paused.clear();
    return;
  }
  for (const Handle<Component>& player :
       {Handle<Component>(GetComponent<Animation>()), Handle<Component>(GetComponent<Animator>())}) {
    // Only players that were running are noted, so one that was already off stays off afterwards.
    if (player && player->enabled()) {
      player->SetEnabled(false);
      _paused.push_back(player);
    }
  }
}

void RagdollManager::OnLateFrame() {
  if (_state == State::BlendToAnimation) {
    _blendTime += Clock::deltaTime();
    // Tested before the division below, so a `blendTime` of 0 ends the blend at once.
    if (_blendTime >= blendTime) {
      Release();
      _state = State::Animated;
      return;
    }
    const float t = _blendTime / blendTime;
    for (Part& part : _parts) {
      if (!part.bone) continue;
      const Pose base = BaseOf(part);
      // Kept for the next frame, when `BaseOf` falls back on it if nothing has posed the bone.
      part.base = base;
      Write(part, {LerpUnclamped(part.fallen.position, base.position, t),
                   Quaternion::Slerp(part.fallen.rotation, base.rotation, t)});
    }
    return;
  }
  if (!isReacting()) return;
  _reactionTime += Clock::deltaTime();
  if (_reactionTime >= hitReactionTime + blendTime) return Release();
  // With a reaction of 0.3 seconds and a blend of 0.2, the fade at 0.4 seconds is 0.5.
  const float fade = _reactionTime <= hitReactionTime ? 1 : 1 - (_reactionTime - hitReactionTime) / blendTime;
  const float weight = Spring(_reactionTime, std::max(hitReactionTime, 1e-3F) * kPeakShare) * fade;
  for (Part& part : _parts) {
    if (part.bend <= 0 || !part.bone) continue;
    const Pose base = BaseOf(part);
    part.base = base;
    // The bend is about a world axis; the bone turns in its parent's space.
    const Handle<Transform> parent = part.bone->parent();
    const Quaternion above = parent ? parent->rotation() : Quaternion{};
    // Carries the world turn into the parent's space: once the parent's rotation is applied, the
    // bone has turned about the world axis.
    const Quaternion turn = above.inverse() * Quaternion::AngleAxis(part.bend * weight, part.bendAxis) * above;
    Write(part, {base.position, turn * base.rotation});
  }
}

void RagdollManager::OnDestroy() {
  // The joints refer to the bodies destroyed below, so they go first.
  _joints.clear();
  SetAnimated(true);
  for (Part& part : _parts) {
    if (!part.bone) continue;
    SceneObject& object = part.bone->sceneObject();
    for (const Handle<Component>& component : {Handle<Component>(object.GetComponent<BodyPartCollider>()),
                                               Handle<Component>(object.GetComponent<Rigidbody>()),
                                               Handle<Component>(object.GetComponent<CapsuleCollider>())}) {
      if (component) component->Destroy();
    }
  }
  _parts.clear();
}

}  // namespace motte::inline host
