#pragma once

#include <map>
#include <optional>
#include <string>

#include "siege/army/SiegeArmyBehaviorBase.h"

namespace motte {

/// What every soldier model adds to the soldier behaviour, whatever plays its animation: motions asked for and played,
/// with a callback on entering and on leaving each; the hit flash; the attack turn while standing; and the body's
/// fly-back, grey-out, sinking and removal after death. A subclass says how its players are driven.
///
/// Clips change only on the main thread. `UpdateAnim` and `UpdateRunMotion` may run on the worker: they record the
/// motion, playback speed and run factor on the soldier under the battle lock, and the main-thread step hands them to
/// the players. The step takes the request before the motion callbacks run, so a motion that they ask for, `die`
/// among them, waits for the next step instead of being lost. The worker reads the playing clip from a copy that the
/// main step keeps, never from the players.
class SiegeSoldierModel : public SiegeArmyBehaviorBase {
 public:
  using MotionCallback = SiegeCallback<Handle<SiegeArmyBehaviorBase>>;

  /// Called when `motion` starts, or is left; replaces the one set before.
  void SetMotionInCallBack(SiegeMotionType motion, MotionCallback action);
  void SetMotionOutCallBack(SiegeMotionType motion, MotionCallback action);
  /// Plays the motion of that name on every player now, in step with each other; on a change, the callback of the
  /// motion left, then that of the motion begun. Main thread.
  void PlayerMotion(const std::string& motion, bool isResetTime = false);

  /// The soldier's step, then the motion asked for, and the flash.
  void CustomUpdate() override;
  /// Restarts the flash.
  void GetHitEffect() override;
  /// Asks for `motionType`, played by the next main-thread step: unless it plays already and no `isResetTime` is
  /// asked. A `movieSpeedPercent` of 0 or more becomes every player's playback speed: at once on the main thread, and
  /// in the next main-thread step from the worker. Main thread or worker.
  void UpdateAnim(SiegeMotionType motionType, bool isResetTime, float movieSpeedPercent = -1) override;
  /// Fits the run to the speed: the run plays at `curSpeed` ÷ `maxSpeed` × `maxMoveMovieSpeed`, and is asked for when
  /// it does not play. A top speed of 0 holds the run still. Worker.
  void UpdateRunMotion(float curSpeed, float maxSpeed, float time) override;
  /// The motion whose name the first player plays; `stand` when none plays, or one that is no motion's.
  SiegeMotionType GetCurMotionType() override;
  void StopMove() override;
  void Light(bool isLight) override;
  void ChangeLayer(int layerIndex) override;
  void DeadUpdate() override;
  void DeadThreadUpdate(float time) override;
  void UpdateAttackRotation() override;
  void UpdateThreadAttackRotation(float time) override;
  /// Skips the step while a clip that is no motion's plays, and says so once.
  void ThreadUpdate(float deltaTime, float unscaledDeltaTime) override;

  bool isIgnoreTimeScale() const override;
  /// Ignored once dead; passed to every player.
  void SetIsIgnoreTimeScale(bool isIgnoreTimeScale) override;
  /// The first player's playback speed; 1 without players.
  float moviePlaySpeed() const override;
  /// Every player's, while alive. A speed that is not a finite number is ignored.
  void SetMoviePlaySpeed(float speed) override;
  /// The run's factor at top speed. One that is not a finite number of 0 or more is ignored.
  void SetMaxMoveMovieSpeed(float speed) override;

  /// The motion asked for and not yet played; empty for none.
  std::string curMotionChange() const;
  /// The colour that the flash wrote last.
  Color curColor() const { return _curColor; }
  /// Seconds since death, in real time.
  float deadTime() const;

  /// For the scripts; the model does not read them.
  std::vector<Value> audios;
  /// Degrees: at death the body turns by a random angle within half of this either way.
  float deadDirAngle = 90;
  /// How far the body slides back at death.
  float deadFlyDistance = 0.15F;
  /// The local height the body sinks to.
  float deadDownYPos = -5;
  /// Seconds after death until the body sinks; it is removed 3 seconds later.
  float deadDestoryTime = 10;
  /// Turns towards its target while standing.
  bool isAutoRotation = true;
  /// Faces the other way.
  bool isReverseDir = false;
  /// The shader colour that the flash sets.
  std::string hitShaderColorName = "_Color";
  /// Shader float: 1 when the model receives the scene's light, 0 when not.
  std::string receiveLightShaderName = "_IsReceiveLight";
  /// Seconds of the flash.
  float hitEffectTime = 0.2F;
  /// The colour at the flash's peak.
  Color hitColor{1, 0, 0, 1};
  /// The colour outside the flash.
  Color _initColor = kWhite;
  /// A point to face; zero faces the target soldier.
  Vector3 lookAtTarget;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  // How a kind of model drives its players. Main thread, under the battle lock.
  virtual bool hasPlayers() const = 0;
  /// The clip that the first player plays; empty for none.
  virtual std::string PlayingName() const = 0;
  virtual void PlayOnPlayers(const std::string& motion, bool isResetTime) = 0;
  virtual float PlaySpeed() const = 0;
  virtual void WritePlaySpeed(float speed) = 0;
  virtual void WriteRunFactor(float factor) = 0;
  virtual void WriteTimeScaleMode(bool isIgnoreTimeScale) = 0;
  virtual void WriteHitColor(Color color) = 0;
  virtual void WriteLight(bool isLight) = 0;
  virtual void WriteLayer(int layerIndex) = 0;
  /// Before a motion is played in the main step.
  virtual void BeforeMotions() {}
  /// The grey-out and dissolve of a dead body, `deadTime` seconds after death; none by default.
  virtual void DeadLook(float /*deadTime*/) {}
  /// Eases the attack turn rather than snapping to it.
  virtual bool smoothsAttackTurn() const { return false; }
  /// Gives the playback speed to the players only with the motion that it was asked with.
  virtual bool speedGoesWithMotion() const { return false; }

  /// Records `motion` for the next main step. Under the battle lock.
  void RequestMotion(std::string motion, bool isResetTime);
  /// A frame event of a player: event "1" first plays `stand`; then the battle event goes to the bus. Main thread.
  void RaiseAnimEvent(std::string_view eventId);
  /// The players changed, or were made: the copies that the worker reads are taken again.
  void RefreshPlayers();

  float _getHitEffectTimeCount = 0;
  Color _curColor = kWhite;
  bool _isGetHit = false;
  /// Has no role.
  bool _isNeedColorChange = false;
  bool _isDeadMove = false;
  float _deadTime = 0;
  Quaternion _attackRotation;
  bool _isNeedUpdateRotation = false;
  bool _isIgnoreTimeScale = false;
  float _maxMoveMovieSpeed = 1.0F;

 private:
  friend void DescribeSiegeModels(Types& types);

  struct MotionRequest {
    std::string motion;
    bool isResetTime = false;
  };

  void ApplyModel();
  void Flash();
  void FlyBack();
  void Notify(const std::map<SiegeMotionType, MotionCallback>& callbacks, std::string_view motion);

  std::map<SiegeMotionType, MotionCallback> _onMotionIn, _onMotionOut;
  std::optional<MotionRequest> _curMotionChange;
  /// A playback speed of 0 or more waiting for the main step.
  float _curMotionSpeed = -1;
  std::optional<float> _curRunSpeed;
  /// The main step's copies for the worker.
  std::string _playingName;
  bool _hasPlayers = false;
};

}  // namespace motte
