/*
 * Walks one scene object to a point and drives its animators through an integer motion parameter.
 * PlayerMotion writes the request to the animators; each frame first clears a request that has
 * been taken up and then advances the walk, which ends in Arrive or is cut short by StopMove. The
 * current motion is not stored but read back from the clip of the first animator, so a request
 * counts as current only once its clip plays.
 */
#include "siege/actors/SiegeSimpleAnimatorControl.h"

#include "host/anim/Animator.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "lib/util/TimeUtil.h"

namespace motte {

std::string SiegeSimpleAnimatorControl::curMotionName() const {
  if (_anims.empty() || !_anims.front()) return "stand";
  std::string name = _anims.front()->currentClipName();
  return name.empty() ? "stand" : name;
}

void SiegeSimpleAnimatorControl::SetIsIgnoreTimeScale(bool isIgnoreTimeScale) {
  _isIgnoreTimeScale = isIgnoreTimeScale;
  for (const Handle<Animator>& animator : _anims) {
    if (animator)
      animator->updateMode = isIgnoreTimeScale ? AnimatorUpdateMode::UnscaledTime : AnimatorUpdateMode::Normal;
  }
}

void SiegeSimpleAnimatorControl::SetRunning(bool running) {
  SetEnabled(running);
  for (const Handle<Animator>& animator : _anims) {
    if (animator) animator->SetEnabled(running);
  }
}

void SiegeSimpleAnimatorControl::PlayerMotion(SiegeMotionType motion, bool isResetTime) {
  const std::optional<SiegeMotionType> current = currentMotion();
  if (current == motion && !isResetTime) return;
  for (const Handle<Animator>& animator : _anims) {
    if (animator) animator->SetInteger(kMotionParameter, static_cast<int>(motion));
  }
  // Asking again for the motion that plays resets the parameter but runs no callback, as nothing
  // was left or begun.
  if (current == motion) return;
  if (current) Notify(_onMotionOut, *current);
  Notify(_onMotionIn, motion);
}

void SiegeSimpleAnimatorControl::Notify(const std::map<SiegeMotionType, MotionCallback>& callbacks,
                                        SiegeMotionType motion) {
  const auto found = callbacks.find(motion);
  if (found == callbacks.end()) return;
  // The call may replace the callback.
  const MotionCallback callback = found->second;
  callback(Handle<SceneObject>(&sceneObject()));
}

bool SiegeSimpleAnimatorControl::MoveTo(Vector3 targetPos) {
  if (targetPos == _moveTargetPos) return false;
  _moveTargetPos = {targetPos.x, transform().position().y, targetPos.z};
  return true;
}

void SiegeSimpleAnimatorControl::StopMove() {
  // Without a target nothing is done, so a motion played on the spot is not cut to stand.
  if (_moveTargetPos == Vector3{}) return;
  _moveSpeed = 0;
  _moveTargetPos = {};
  PlayerMotion(SiegeMotionType::stand);
}

void SiegeSimpleAnimatorControl::OnFrame() {
  ConsumeMotionRequest();
  Walk();
}

void SiegeSimpleAnimatorControl::ConsumeMotionRequest() {
  if (_anims.empty() || !_anims.front()) return;
  const std::optional<SiegeMotionType> current = currentMotion();
  // A request stays while the clip still differs from it, as when run is asked and stand plays.
  // Only the first animator is compared, and the others are cleared along with it.
  if (!current || static_cast<int>(*current) != _anims.front()->GetInteger(kMotionParameter)) return;
  for (const Handle<Animator>& animator : _anims) {
    if (animator) animator->SetInteger(kMotionParameter, -1);
  }
}

void SiegeSimpleAnimatorControl::Walk() {
  const float deltaTime = _isIgnoreTimeScale ? Clock::unscaledDeltaTime() : Clock::deltaTime();
  // The step below does not depend on the frame's time, so a frame in which no time passes has to
  // be stopped here.
  if (deltaTime <= 0 || _moveTargetPos == Vector3{}) return;

  // The step is a frame's, whatever the frame's time.
  const float speed = Lerp(_moveSpeed, maxMoveMovieSpeed, moveSpeedDampTime * deltaTime);
  // At the default top speed this is 800 / 1000 = 0.8 units a frame, or 0.4 at half time scale.
  const float step = speed * (_isIgnoreTimeScale ? 1.0F : TimeUtil::timeScale.load()) / 1000;
  const Vector3 way = _moveTargetPos - transform().position();
  const float left = Length(way);
  // Also within one step, or a step longer than the arrival distance would pass the target back and forth.
  if (left < _endDistanceCheck * (maxMoveMovieSpeed / 400) || left <= step) {
    Arrive();
    return;
  }

  const Vector3 flat{way.x, 0, way.z};
  // A way that is only vertical leaves no direction to look along, so the rotation is kept.
  if (Normalized(flat) != Vector3{}) {
    transform().SetRotation(
        Quaternion::Lerp(transform().rotation(), Quaternion::LookRotation(flat), _turnSmoothing * deltaTime));
  }
  _moveSpeed = speed;
  for (const Handle<Animator>& animator : _anims) {
    if (animator) animator->SetFloat(kRunSpeedParameter, _moveSpeed / normalMoveMovieSpeed);
  }
  if (curMotionName() != MotionName(SiegeMotionType::run)) PlayerMotion(SiegeMotionType::run);
  transform().SetPosition(transform().position() + way / left * step);
}

void SiegeSimpleAnimatorControl::Arrive() {
  transform().SetPosition(_moveTargetPos);
  PlayerMotion(SiegeMotionType::stand);
  // The target is cleared before the callback, which may set the next one with MoveTo; clearing
  // afterwards would wipe that out. Unlike in StopMove, the speed is kept for the next walk.
  _moveTargetPos = {};
  onMoveEnd(parmSelf, Handle<SiegeSimpleAnimatorControl>(this));
}

void SiegeSimpleAnimatorControl::OnDestroy() {
  _onMotionIn.clear();
  _onMotionOut.clear();
  onMoveEnd = nullptr;
}

}  // namespace motte
