#pragma once

#include <map>

#include "host/core/Maths.h"
#include "host/scene/Component.h"
#include "siege/battle/SiegeMotionType.h"
#include "siege/battle/SiegeScripts.h"

namespace motte::inline host {
class Animator;
class Types;
}  // namespace motte::inline host

namespace motte {

/// A single actor of the siege (a hero, a messenger, a figure of a cut scene) played by state machines instead of the
/// baked players. Sent to a point, it turns towards it, runs there at a rate that follows its speed, stands on arrival
/// and tells the scripts.
///
/// Its animators have a state for each motion, named as the motion and playing a clip of that name, an integer
/// parameter "curMotion" that picks the next motion, and a float "runMotionSpeed" for the rate of the run.
class SiegeSimpleAnimatorControl : public Component {
 public:
  using MotionCallback = Callback<void(Handle<SceneObject> actor)>;

  /// The clip that plays on the first animator; "stand" when there is none to read. A clip whose name is no motion's
  /// counts as no motion: leaving it runs no callback, and any motion asked for is asked of the animators.
  std::string curMotionName() const;
  bool isIgnoreTimeScale() const { return _isIgnoreTimeScale; }
  /// Runs the walk and every animator on unscaled time, or on game time.
  void SetIsIgnoreTimeScale(bool isIgnoreTimeScale);

  /// Enable, or disable, this and every animator.
  void StartUp() { SetRunning(true); }
  void Shutdown() { SetRunning(false); }
  /// Asks every animator for `motion`, unless it plays already and no `isResetTime` is asked. On a change the
  /// callback of the motion left runs, then that of the motion begun.
  void PlayerMotion(SiegeMotionType motion, bool isResetTime = false);
  void SetMotionInCallBack(SiegeMotionType motion, MotionCallback action) { _onMotionIn[motion] = std::move(action); }
  void SetMotionOutCallBack(SiegeMotionType motion, MotionCallback action) { _onMotionOut[motion] = std::move(action); }
  /// Sends it to the point's x and z, at its own height. False for the point it is already going to. The origin at
  /// height 0 stands for no target, so a point there sends it nowhere.
  bool MoveTo(Vector3 targetPos);
  /// Stands still where it is, if it was going somewhere.
  void StopMove();

  /// The actor's sounds, for the scripts.
  std::vector<Value> audios;
  /// The scripts' own object, handed back on arrival.
  Value parmSelf;
  SiegeCallback<Handle<SiegeSimpleAnimatorControl>> onMoveEnd;
  /// In thousandths of a unit a frame: the top speed, and the speed at which the run plays at rate 1.
  float maxMoveMovieSpeed = 800;
  float normalMoveMovieSpeed = 400;
  /// The share of the way to the top speed that it gains a second.
  float moveSpeedDampTime = 999;
  /// The first is the one read.
  std::vector<Handle<Animator>> _anims;

 private:
  friend void DescribeSiegeActors(Types& types);

  static constexpr std::string_view kMotionParameter = "curMotion";
  static constexpr std::string_view kRunSpeedParameter = "runMotionSpeed";

  void OnFrame() override;
  void OnDestroy() override;

  std::optional<SiegeMotionType> currentMotion() const { return ParseMotion(curMotionName()); }
  void SetRunning(bool running);
  /// The motion that the first animator was asked for, once it plays, is asked for no more.
  void ConsumeMotionRequest();
  void Walk();
  void Arrive();
  void Notify(const std::map<SiegeMotionType, MotionCallback>& callbacks, SiegeMotionType motion);

  std::map<SiegeMotionType, MotionCallback> _onMotionIn, _onMotionOut;
  Vector3 _moveTargetPos;
  float _moveSpeed = 0;
  /// In units, at the normal speed: the arrival distance grows with the top speed.
  float _endDistanceCheck = 0.3F;
  /// A second.
  float _turnSmoothing = 5;
  /// A template sets it as it is, and leaves the animators' own modes alone.
  bool _isIgnoreTimeScale = false;
};

}  // namespace motte
