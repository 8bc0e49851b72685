/*
 * Registers TweenSettingManager by name, so that its chained calls can be used from scripts.
 * Defaults belongs to the Method just before it and fills that method's last parameters, so the
 * order of the entries matters.
 */
#include "host/core/Describe.h"
#include "host/tween/AnimationCurve.h"
#include "ui/tweens/TweenSettingManager.h"

namespace motte {

void DescribeUiTweens(Types& types) {
  using Manager = TweenSettingManager;
  // A pointer to a member function carries no default arguments, so those of the header are
  // repeated here and must be changed in both places. For example, SetEase with just a tween and
  // an ease gets kDefaultOvershoot and 0. SetEase and SetUpdate are overloaded, and Overload picks
  // one signature for each entry; without it the address would be ambiguous.
  types.Class<Manager>("GameFrameWork.TweenSettingManager")
      .Constructor<>()
      .StaticProperty("instance", &Manager::instance)
      .Method("OnComplete", &Manager::OnComplete)
      .Method("OnKill", &Manager::OnKill)
      .Method("OnPause", &Manager::OnPause)
      .Method("OnPlay", &Manager::OnPlay)
      .Method("OnRewind", &Manager::OnRewind)
      .Method("OnStart", &Manager::OnStart)
      .Method("OnStepComplete", &Manager::OnStepComplete)
      .Method("OnUpdate", &Manager::OnUpdate)
      .Method("OnWaypointChange", &Manager::OnWaypointChange)
      .Method("SetAs", &Manager::SetAs)
      .Method("SetDelay", &Manager::SetDelay)
      .Method("SetId", &Manager::SetId)
      .Method("SetLoops", &Manager::SetLoops)
      .Method("SetLoop", &Manager::SetLoop)
      .Method("SetTarget", &Manager::SetTarget)
      .Method("SetAutoKill", &Manager::SetAutoKill)
      .Defaults(true)
      .Method("SetRecyclable", &Manager::SetRecyclable)
      .Defaults(true)
      .Method("SetRelative", &Manager::SetRelative)
      .Defaults(true)
      .Method("SetSpeedBased", &Manager::SetSpeedBased)
      .Defaults(true)
      .Method("SetEase", Overload<Tween&, Ease, float, float>(&Manager::SetEase))
      .Defaults(kDefaultOvershoot, 0)
      .Method("SetEase", Overload<Tween&, Tween::EaseFunction>(&Manager::SetEase))
      .Method("SetEase", Overload<Tween&, AnimationCurve&>(&Manager::SetEase))
      .Method("SetUpdate", Overload<Tween&, bool>(&Manager::SetUpdate))
      .Method("SetUpdate", Overload<Tween&, UpdateType>(&Manager::SetUpdate))
      .Method("SetUpdate", Overload<Tween&, UpdateType, bool>(&Manager::SetUpdate))
      .Method("DOLocalPath", &Manager::DOLocalPath)
      .Defaults(PathType::Linear, PathMode::Full3D, 10);
}

}  // namespace motte
