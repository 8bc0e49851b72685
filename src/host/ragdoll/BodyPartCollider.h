#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {

class RagdollManager;

/// Marks a bone's collider as one part of a ragdoll: what a ray or a bullet hits there tells the manager which part.
class BodyPartCollider final : public Component {
 public:
  /// The part's number in its manager, from 0.
  int index = -1;
  Handle<RagdollManager> manager;
};

}  // namespace motte::inline host
