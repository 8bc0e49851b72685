/*
 * Refuses a link that would nest objects too deep, by adding the levels of the moved subtree to
 * those from the new parent up to its root.
 */
#include "host/scene/TreeDepth.h"

#include <fmt/format.h>

#include "host/core/Error.h"

namespace motte::inline host {
namespace {

int LevelsOf(const Transform& top) {
  int below = 0;
  for (int index = 0; index < top.childCount(); ++index) below = std::max(below, LevelsOf(top.GetChild(index)));
  return below + 1;
}

}  // namespace

void RequireRoomUnder(const Transform& parent, const Transform& subtree) {
  int levels = LevelsOf(subtree);
  // Counts the parent too: a single object under a root makes 2.
  for (const Transform* above = &parent; above; above = above->parent().get()) ++levels;
  if (levels > kMaxTreeDepth) throw Error(fmt::format("Objects cannot be nested more than {} deep", kMaxTreeDepth));
}

}  // namespace motte::inline host
