#include "worldmap/city/actors/XiaoRenActionControll.h"

#include <cmath>

#include "host/anim/Animator.h"
#include "host/scene/SceneObject.h"

namespace motte {

void XiaoRenActionControll::OnCreate() {
  if (!animator) animator = sceneObject().GetComponentInChildren<Animator>(Inactive::Include);
}

void XiaoRenActionControll::OnFrame() {
  if (!animator) return;
  // Compared as a float, so that no value is out of an integer's range; NaN counts as 1.
  const float whole = std::trunc(actType);
  const int act = whole >= 2 ? 2 : 1;
  if (animator->GetInteger("actType") != act) animator->SetInteger("actType", act);
}

}  // namespace motte
