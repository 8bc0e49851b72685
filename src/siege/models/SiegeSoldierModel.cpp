/*
 * Runs the part of a soldier that its animation players share. Requests for motions, speeds and
 * run factors are recorded under the battle lock, and the step in CustomUpdate hands them to the
 * players through the virtual write methods, then advances the hit flash. The attack turn is split
 * the same way: one method computes a rotation under the lock and another applies it to the
 * transform. After death a separate clock decides when the body sinks and when it is removed.
 */
#include "siege/models/SiegeSoldierModel.h"

#include <cmath>

#include "host/anim/TweenAnimation.h"
#include "host/core/Log.h"
#include "host/core/LogOnce.h"
#include "host/core/Random.h"
#include "host/core/Thread.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/tween/Tweens.h"
#include "siege/battle/BattleLock.h"
#include "siege/battle/SiegeBattleData.h"

namespace motte {
namespace {

/// Below this many degrees apart, an eased attack turn snaps.
constexpr float kSnapDegrees = 5;
/// Seconds that the body takes to sink.
constexpr float kSinkTime = 4;
/// Seconds after the sinking starts until the body is removed, the last of them dissolving.
constexpr float kRemoveAfterSink = 3;

float DegreesBetween(Quaternion a, Quaternion b) {
  const float dot = std::min(1.0F, std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w));
  return 2 * std::acos(dot) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

void SiegeSoldierModel::OnCreate() {
  SiegeArmyBehaviorBase::OnCreate();
  _isBaseArmy = false;
  // A template's own colour shows from the start, not only once a first flash has faded back to it.
  _curColor = _initColor;
}

void SiegeSoldierModel::OnFirstFrame() {
  SiegeArmyBehaviorBase::OnFirstFrame();
  const BattleLock lock;
  // Eased turns start from the last attack rotation, so it must begin at the way the soldier
  // really faces.
  _attackRotation = transform().rotation();
}

void SiegeSoldierModel::OnDestroy() {
  SiegeArmyBehaviorBase::OnDestroy();
  _onMotionIn.clear();
  _onMotionOut.clear();
}

void SiegeSoldierModel::RefreshPlayers() {
  const BattleLock lock;
  _hasPlayers = hasPlayers();
  _playingName = _hasPlayers ? PlayingName() : std::string();
}

void SiegeSoldierModel::SetMotionInCallBack(SiegeMotionType motion, MotionCallback action) {
  _onMotionIn[motion] = std::move(action);
}

void SiegeSoldierModel::SetMotionOutCallBack(SiegeMotionType motion, MotionCallback action) {
  _onMotionOut[motion] = std::move(action);
}

void SiegeSoldierModel::PlayerMotion(const std::string& motion, bool isResetTime) {
  const BattleLock lock;
  if (!hasPlayers()) return;
  const std::string prev = PlayingName();
  if (motion == prev && !isResetTime) return;
  PlayOnPlayers(motion, isResetTime);
  _playingName = PlayingName();
  // A restart of the same clip gets this far but is no change of motion, so neither callback runs.
  if (motion == prev) return;
  if (!prev.empty()) Notify(_onMotionOut, prev);
  Notify(_onMotionIn, motion);
}

void SiegeSoldierModel::Notify(const std::map<SiegeMotionType, MotionCallback>& callbacks, std::string_view motion) {
  // Clips whose name is no motion's can play, but have no callbacks.
  const std::optional<SiegeMotionType> parsed = ParseMotion(motion);
  if (!parsed) return;
  const auto found = callbacks.find(*parsed);
  if (found == callbacks.end()) return;
  // The call may replace the callback.
  const MotionCallback callback = found->second;
  callback(parmSelf, Handle<SiegeArmyBehaviorBase>(this));
}

void SiegeSoldierModel::CustomUpdate() {
  SiegeArmyBehaviorBase::CustomUpdate();
  // A failure, a script's among them, ends the model's part of the step for this frame.
  try {
    ApplyModel();
  } catch (const std::exception& failure) {
    Log::Exception(failure);
  }
}

void SiegeSoldierModel::ApplyModel() {
  const BattleLock lock;
  _hasPlayers = hasPlayers();
  _playingName = _hasPlayers ? PlayingName() : std::string();
  if (_hasPlayers) {
    BeforeMotions();
    // Taken before the callbacks run, so that what they ask for waits for the next step.
    const std::optional<MotionRequest> request = std::exchange(_curMotionChange, std::nullopt);
    // -1 means that no speed is waiting; 0 is a real request that halts the clip.
    const float speed = std::exchange(_curMotionSpeed, -1.0F);
    const std::optional<float> runSpeed = std::exchange(_curRunSpeed, std::nullopt);
    if (runSpeed) WriteRunFactor(*runSpeed);
    // Written before the motion is played, so a speed set by a motion callback comes later and
    // stands. Where speed goes with the motion, one without a request is dropped.
    if (speed >= 0 && (request || !speedGoesWithMotion())) WritePlaySpeed(speed);
    if (request) PlayerMotion(request->motion, request->isResetTime);
  }
  Flash();
}

void SiegeSoldierModel::RequestMotion(std::string motion, bool isResetTime) {
  // There is one slot: a second request before the next step replaces the first, its reset flag
  // included.
  _curMotionChange = MotionRequest{std::move(motion), isResetTime};
}

void SiegeSoldierModel::UpdateAnim(SiegeMotionType motionType, bool isResetTime, float movieSpeedPercent) {
  const BattleLock lock;
  if (!lock || _isDead || !_hasPlayers) return;
  const std::string name(MotionName(motionType));
  // Compared with the copy of the playing name, so the worker need not touch the players.
  const bool isRequest = isResetTime || name != _playingName;
  if (isRequest) RequestMotion(name, isResetTime);
  const bool isSpeed = movieSpeedPercent >= 0 && std::isfinite(movieSpeedPercent);
  if (!speedGoesWithMotion()) {
    if (isSpeed && MainThread::IsCurrent()) {
      // What the worker recorded before is older.
      _curMotionSpeed = -1;
      WritePlaySpeed(movieSpeedPercent);
    } else if (isSpeed) {
      _curMotionSpeed = movieSpeedPercent;
    }
  } else if (isRequest) {
    // Each request brings its own speed, or none.
    _curMotionSpeed = isSpeed ? movieSpeedPercent : -1;
  }
  if (motionType == SiegeMotionType::die && MainThread::IsCurrent()) FlyBack();
}

void SiegeSoldierModel::FlyBack() {
  if (!_impactTween || deadFlyDistance <= 0) return;
  // The default of 90 gives a turn between -45 and 45 degrees. The turn must come before the
  // slide, whose end point is taken from the new forward direction.
  const float turn = Random::Range(-deadDirAngle / 2, deadDirAngle / 2);
  transform().SetRotation(Quaternion::AngleAxis(turn, transform().up()) * transform().rotation());
  _impactTween->SetEase(Ease::Linear);
  _impactTween->ChangeEndValue(Value(transform().forward() * -deadFlyDistance), true);
}

void SiegeSoldierModel::UpdateRunMotion(float curSpeed, float maxSpeed, float /*time*/) {
  const BattleLock lock;
  if (!lock || !_hasPlayers) return;
  // At speed 2 of 4 with a movie speed of 1 the factor is 0.5. A top speed of 0 is caught before
  // the division, and a result that is not finite becomes 0 below.
  const float factor = maxSpeed > 0 ? curSpeed / maxSpeed * _maxMoveMovieSpeed : 0;
  _curRunSpeed = std::isfinite(factor) ? factor : 0;
  const std::string run(MotionName(SiegeMotionType::run));
  if (_playingName != run) RequestMotion(run, false);
}

SiegeMotionType SiegeSoldierModel::GetCurMotionType() {
  const BattleLock lock;
  return ParseMotion(_playingName).value_or(SiegeMotionType::stand);
}

void SiegeSoldierModel::ThreadUpdate(float deltaTime, float unscaledDeltaTime) {
  std::string unnamed;
  {
    const BattleLock lock;
    if (!lock) return;
    // An impact or death must go on whatever clip plays, so only a living soldier outside an
    // impact is held up by an unknown clip. The name is copied out so that the warning is logged
    // after the lock is released.
    if (_isImpacting || _isDead || _playingName.empty() || ParseMotion(_playingName)) {
      SiegeArmyBehaviorBase::ThreadUpdate(deltaTime, unscaledDeltaTime);
      return;
    }
    unnamed = _playingName;
  }
  // The soldier misses its steps for as long as the clip plays.
  LogOnce(Log::Level::Warning, "SiegeClip:" + unnamed,
          "士兵播放的动画“" + unnamed + "”不是任何动作的名字，士兵停止行动");
}

void SiegeSoldierModel::StopMove() {
  const BattleLock lock;
  SiegeArmyBehaviorBase::StopMove();
  // Drops a turn that was computed but not yet applied.
  _isNeedUpdateRotation = false;
}

std::string SiegeSoldierModel::curMotionChange() const {
  const BattleLock lock;
  return _curMotionChange ? _curMotionChange->motion : std::string();
}

float SiegeSoldierModel::deadTime() const {
  const BattleLock lock;
  return _deadTime;
}

void SiegeSoldierModel::GetHitEffect() {
  _getHitEffectTimeCount = 0;
  _isGetHit = true;
}

void SiegeSoldierModel::Flash() {
  if (!_isGetHit) return;
  _getHitEffectTimeCount += Clock::unscaledDeltaTime();
  const float count = _getHitEffectTimeCount;
  const float half = hitEffectTime / 2;
  Color color = _initColor;
  // Tested before any division by half, so a flash time of 0 ends at once in the initial colour.
  // With 0.2 seconds, 0.05 is halfway to the hit colour, 0.1 is the peak and 0.15 is halfway back.
  if (count >= hitEffectTime) {
    _isGetHit = false;
  } else {
    color = count < half ? Lerp(_initColor, hitColor, count / half) : Lerp(hitColor, _initColor, (count - half) / half);
  }
  _curColor = color;
  if (hasPlayers()) WriteHitColor(color);
}

void SiegeSoldierModel::Light(bool isLight) {
  if (hasPlayers()) WriteLight(isLight);
}

void SiegeSoldierModel::ChangeLayer(int layerIndex) {
  if (hasPlayers()) WriteLayer(layerIndex);
}

bool SiegeSoldierModel::isIgnoreTimeScale() const {
  const BattleLock lock;
  return _isIgnoreTimeScale;
}

void SiegeSoldierModel::SetIsIgnoreTimeScale(bool isIgnoreTimeScale) {
  const BattleLock lock;
  // The mode is frozen at death: later calls change neither the flag nor the players.
  if (_isDead) return;
  _isIgnoreTimeScale = isIgnoreTimeScale;
  if (hasPlayers()) WriteTimeScaleMode(isIgnoreTimeScale);
}

float SiegeSoldierModel::moviePlaySpeed() const { return hasPlayers() ? PlaySpeed() : 1.0F; }

void SiegeSoldierModel::SetMoviePlaySpeed(float speed) {
  const BattleLock lock;
  if (_isDead || !std::isfinite(speed) || !hasPlayers()) return;
  // A speed that the worker recorded before is older; one that goes with a motion still comes with it.
  if (!speedGoesWithMotion()) _curMotionSpeed = -1;
  WritePlaySpeed(speed);
}

void SiegeSoldierModel::SetMaxMoveMovieSpeed(float speed) {
  const BattleLock lock;
  if (std::isfinite(speed) && speed >= 0) _maxMoveMovieSpeed = speed;
}

void SiegeSoldierModel::DeadThreadUpdate(float time) {
  const BattleLock lock;
  _deadTime += time;
}

void SiegeSoldierModel::DeadUpdate() {
  const BattleLock lock;
  const float t = _deadTime;
  const float sinkAt = deadDestoryTime;
  // Removed at the end of the frame; the rest of the step still runs.
  if (t > sinkAt + kRemoveAfterSink) {
    sceneObject().Destroy();
  } else if (t > sinkAt && !_isDeadMove) {
    _isDeadMove = true;
    const Vector3 at = transform().localPosition();
    Tweens::LocalMove(transform(), {at.x, deadDownYPos, at.z}, kSinkTime);
  }
  if (hasPlayers()) DeadLook(t);
}

void SiegeSoldierModel::UpdateThreadAttackRotation(float time) {
  const BattleLock lock;
  // Cleared first, so that each early return below leaves no old turn to apply.
  _isNeedUpdateRotation = false;
  if (!isAutoRotation || time <= 0 || !SiegeBattleData::isBattling) return;
  Vector3 direction;
  // The zero vector stands for no point, so a look-at point exactly at the world origin cannot be
  // set. A point that is set wins over the target soldier, who is faced only while there is no
  // move target.
  const bool snap = lookAtTarget != Vector3{};
  if (snap) {
    direction = lookAtTarget - _myPos;
  } else if (_moveTargetPos == Vector3{} && _attackTargetArmy && !_attackTargetArmy->isDead()) {
    direction = _attackTargetArmy->myPos() - _myPos;
  } else {
    return;
  }
  // Height is dropped so that the body turns about the vertical and does not lean towards a higher
  // or lower target.
  Vector3 flat{direction.x, 0, direction.z};
  if (isReverseDir) flat = flat * -1.0F;
  // Standing on the point looks nowhere.
  if (Normalized(flat) == Vector3{}) return;
  const Quaternion look = Quaternion::LookRotation(flat, {0, 1, 0});
  // Easing covers a share of the remaining angle each time and so slows down near the end; the
  // last few degrees are snapped. A look-at point is never eased.
  if (snap || !smoothsAttackTurn() || DegreesBetween(look, _attackRotation) < kSnapDegrees) {
    _attackRotation = look;
  } else {
    _attackRotation = Quaternion::Lerp(_attackRotation, look, _turnSmoothing * time);
  }
  _isNeedUpdateRotation = true;
}

void SiegeSoldierModel::UpdateAttackRotation() {
  const BattleLock lock;
  // The flag stays set, so the same rotation is applied again until it is recomputed or the
  // soldier stops.
  if (_isNeedUpdateRotation) transform().SetRotation(_attackRotation);
}

void SiegeSoldierModel::RaiseAnimEvent(std::string_view eventId) {
  // On the main thread, like every change of clip; the handlers of the event already see the soldier stand.
  if (eventId == "1") PlayerMotion(std::string(MotionName(SiegeMotionType::stand)), false);
  SendSiegeEvent(Value(Handle<SceneObject>(&sceneObject())), eventId);
}

}  // namespace motte
