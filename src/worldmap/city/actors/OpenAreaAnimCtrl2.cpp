/*
 * Zeroes the animator's speed, whichever layer the state was entered on.
 */
#include "worldmap/city/actors/OpenAreaAnimCtrl2.h"

#include "host/anim/Animator.h"

namespace motte {

void OpenAreaAnimCtrl2::OnStateEnter(Animator& animator, int /*layer*/) { animator.speed = 0; }

}  // namespace motte
