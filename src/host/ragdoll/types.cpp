/*
 * Describes the ragdoll component and its body part collider to a `Types` registry, pairing C++
 * members with the strings they go by there. The strings are separate from the C++ names, so a
 * renamed member keeps its old string until that is edited too.
 */
#include "host/core/Describe.h"
#include "host/ragdoll/BodyPartCollider.h"
#include "host/ragdoll/RagdollManager.h"
#include "host/scene/Transform.h"

namespace motte::inline host {

void DescribeHostRagdoll(Types& types) {
  using R = RagdollManager;
  types.Enum<R::State>("Host.RagdollManager.State", {{"Animated", R::State::Animated},
                                                     {"Ragdolled", R::State::Ragdolled},
                                                     {"BlendToAnimation", R::State::BlendToAnimation}});
  // `partCount`, `state`, `isRagdolled` and `isReacting` take no arguments and are given as
  // properties with a getter alone; `GetBone` and `GetParentPart` need a part number, so they are
  // methods.
  types.Class<RagdollManager, Component>("Host.RagdollManager")
      .Method("AddBodyPart", &R::AddBodyPart)
      .Property("partCount", &R::partCount)
      .Method("GetBone", &R::GetBone)
      .Method("GetParentPart", &R::GetParentPart)
      .Property("state", &R::state)
      .Property("isRagdolled", &R::isRagdolled)
      .Property("isReacting", &R::isReacting)
      .Method("StartHitReaction", &R::StartHitReaction)
      .Method("StartRagdoll", &R::StartRagdoll)
      .Method("BlendToAnimation", &R::BlendToAnimation)
      .Field("hitInterval", &R::hitInterval, kScriptStored)
      .Field("hitReactionTime", &R::hitReactionTime, kScriptStored)
      .Field("blendTime", &R::blendTime, kScriptStored)
      .Field("hitBend", &R::hitBend, kScriptStored)
      .Field("swingLimit", &R::swingLimit, kScriptStored)
      .Field("twistLimit", &R::twistLimit, kScriptStored);
  types.Class<BodyPartCollider, Component>("Host.BodyPartCollider")
      .Field("index", &BodyPartCollider::index, kScriptStored)
      .Field("manager", &BodyPartCollider::manager, kScriptStored);
}

}  // namespace motte::inline host
