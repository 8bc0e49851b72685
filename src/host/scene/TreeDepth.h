#pragma once

#include "host/scene/Transform.h"

namespace motte::inline host {

/// How many levels a tree of scene objects may have. The bound lets any code walk a tree by recursion.
inline constexpr int kMaxTreeDepth = 500;

/// Throws `Error` when `subtree` under `parent` would reach deeper than `kMaxTreeDepth`.
void RequireRoomUnder(const Transform& parent, const Transform& subtree);

}  // namespace motte::inline host
