#include "host/ragdoll/BodyPartCollider.h"
#include "host/ragdoll/RagdollManager.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "sniper/helpers/ExtendFunction.h"

namespace motte {
namespace {

/// The manager of the part on the transform, and the part's number; none when it is no live body part.
std::pair<Handle<RagdollManager>, int> PartAt(const Handle<Transform>& transform) {
  if (!transform) return {};
  const Handle<BodyPartCollider> part = transform->GetComponent<BodyPartCollider>();
  if (!part || !part->manager) return {};
  return {part->manager, part->index};
}

}  // namespace

void ExtendFunction::StartHitReaction(Handle<RagdollManager> /*ragdollMgr*/, Handle<Transform> transform,
                                      Vector3 forceVelocity) {
  if (const auto [manager, part] = PartAt(transform); manager) manager->StartHitReaction({part}, forceVelocity);
}

void ExtendFunction::StartRagdoll(Handle<RagdollManager> /*ragdollMgr*/, Handle<Transform> transform,
                                  Vector3 forceVelocity) {
  if (const auto [manager, part] = PartAt(transform); manager) manager->StartRagdoll({part}, forceVelocity, {});
}

void ExtendFunction::DisableRagdoll(Handle<RagdollManager> ragdollMgr) {
  if (ragdollMgr) ragdollMgr->BlendToAnimation();
}

}  // namespace motte
