#pragma once

#include "host/tween/TweenParameters.h"

namespace motte::inline host {

/// A change over time. `Tweens` makes them; each plays from the next update on and reads its start value when its delay
/// is over. It is killed when its target is destroyed or its script state closed, and a killed tween ignores all calls.
/// A callback's failure is logged; a failure to read or write the value also kills the tween.
class Tween : public TweenParameters {
 public:
  /// False once it is killed.
  bool isActive() const { return !_isKilled; }
  bool isPlaying() const { return _isPlaying; }
  bool isComplete() const { return _isComplete; }
  /// Of one loop, in seconds.
  float duration() const { return _duration; }
  /// The seconds played, over all loops and without the delay.
  float elapsed() const { return static_cast<float>(_position); }
  int completedLoops() const { return TruncateToInt(_completedLoops); }

  /// Goes on in the direction that it had.
  void Play();
  void PlayForward();
  void PlayBackwards();
  void Pause();
  /// Goes back to before the delay and pauses.
  void Rewind();
  void Restart();
  /// Jumps to the end, unless it loops for ever.
  void Complete();
  /// It lets go of its callbacks, id and target.
  void Kill(bool complete = false);

  /// What `Tweens::Kill` and its like find it by, besides its id.
  Value target;

 protected:
  /// A point of a tween's life.
  struct Moment {
    /// In seconds from the start value; negative before it.
    float time;
    /// How often the whole change has been added on by incremental loops.
    double increments;
    /// False for a jump that passes no callbacks.
    bool notify;
  };

  static constexpr float kMaxDuration = 1e9F;

  explicit Tween(float duration) : _duration(duration > 0 ? std::min(duration, kMaxDuration) : 0) {}

  /// Reads the start value, and gives the length of the way for a speed-based tween.
  virtual float Prepare() = 0;
  virtual void Apply(const Moment& moment) = 0;
  /// False once what it changes is gone.
  virtual bool hasSubject() const { return true; }
  /// Drops whatever it holds.
  virtual void OnKilled() {}

  static void Fire(const Action& callback);
  /// The eased share of the way at that time.
  float ShareAt(float time) const;

 private:
  friend class Sequence;
  friend class Tweens;

  bool isControllable() const { return !_isKilled && !_isNested; }
  bool isEndless() const { return loops < 0 && _duration > 0; }
  bool isOrphaned() const { return target.isDestroyed() || !hasSubject(); }
  /// Of all loops; infinite for an endless tween.
  double totalDuration() const;
  Moment MomentIn(double loop, double time, double outerIncrements, bool notify) const;

  void Advance(float seconds);
  void Start();
  void Seek(double position, bool notify, double outerIncrements = 0);
  void Show(double position, bool notify, double outerIncrements);
  void Finish();

  float _duration;
  double _position = 0;
  double _loop = 0;
  double _completedLoops = 0;
  float _delayPassed = 0;
  bool _isPlaying = true;
  bool _isBackwards = false;
  bool _hasStarted = false;
  bool _isComplete = false;
  bool _isKilled = false;
  /// A sequence drives it.
  bool _isNested = false;
  /// Counts the moves, so that one can tell that a callback has made another.
  unsigned _seeks = 0;
};

}  // namespace motte::inline host
