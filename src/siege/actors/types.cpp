/*
 * Registers the siege's animator-driven actor with the script binding, together with the fields
 * that a template stores.
 */
#include "host/anim/Animator.h"
#include "host/core/Describe.h"
#include "host/scene/SceneObject.h"
#include "siege/actors/SiegeSimpleAnimatorControl.h"

namespace motte {

void DescribeSiegeActors(Types& types) {
  using Actor = SiegeSimpleAnimatorControl;
  // The time-scale flag appears twice: the property goes through the setter, which also switches
  // the animators, while the stored field writes the private member alone. `Defaults(false)`
  // restates the default of `isResetTime`, which a member pointer does not carry.
  types.Class<Actor, Component>("SiegeSimpleAnimatorControl")
      .Method("StartUp", &Actor::StartUp)
      .Method("Shutdown", &Actor::Shutdown)
      .Method("PlayerMotion", &Actor::PlayerMotion)
      .Defaults(false)
      .Method("SetMotionInCallBack", &Actor::SetMotionInCallBack)
      .Method("SetMotionOutCallBack", &Actor::SetMotionOutCallBack)
      .Method("MoveTo", &Actor::MoveTo)
      .Method("StopMove", &Actor::StopMove)
      .Property("curMotionName", &Actor::curMotionName)
      .Property("isIgnoreTimeScale", &Actor::isIgnoreTimeScale, &Actor::SetIsIgnoreTimeScale)
      .Field("_isIgnoreTimeScale", &Actor::_isIgnoreTimeScale, kStored)
      .Field("audios", &Actor::audios, kScriptStored)
      .Field("parmSelf", &Actor::parmSelf)
      .Field("onMoveEnd", &Actor::onMoveEnd, kScript | kWriteOnly)
      .Field("maxMoveMovieSpeed", &Actor::maxMoveMovieSpeed, kScriptStored)
      .Field("normalMoveMovieSpeed", &Actor::normalMoveMovieSpeed, kScriptStored)
      .Field("moveSpeedDampTime", &Actor::moveSpeedDampTime, kScriptStored)
      .Field("_anims", &Actor::_anims, kScriptStored);
}

}  // namespace motte
