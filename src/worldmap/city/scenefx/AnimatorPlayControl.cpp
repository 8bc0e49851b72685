/*
 * Both hooks go through the plain `Play`, so with both flags set each fires the trigger; that
 * overload leaves "playType" at its last value.
 */
#include "worldmap/city/scenefx/AnimatorPlayControl.h"

#include "host/anim/Animator.h"

namespace motte {

void AnimatorPlayControl::Play() {
  if (animator) animator->SetTrigger("isPlay");
}

void AnimatorPlayControl::Play(int playType) {
  if (!animator) return;
  animator->SetTrigger("isPlay");
  animator->SetInteger("playType", playType);
}

void AnimatorPlayControl::OnEnable() {
  if (isEnablePlay) Play();
}

void AnimatorPlayControl::OnFirstFrame() {
  if (isStartPlay) Play();
}

}  // namespace motte
