#pragma once

#include "host/tween/Tween.h"

namespace motte::inline host {

/// A tween that plays other tweens and callbacks on a time line. Fill it before it starts. A tween that joins it keeps
/// its ease, delay, loops and callbacks, but is driven by the sequence alone; an endless one plays once.
class Sequence final : public Tween {
 public:
  Sequence();

  /// After all that it holds.
  Sequence& Append(Tween& tween) { return Insert(duration(), tween); }
  /// Together with the tween that was added last.
  Sequence& Join(Tween& tween) { return Insert(_lastStart, tween); }
  /// Throws `Error` once either has started, and for a tween that is in a sequence.
  Sequence& Insert(float time, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action callback) { return InsertCallback(duration(), std::move(callback)); }
  Sequence& InsertCallback(float time, Action callback);

 private:
  struct Entry {
    float start;
    /// Null for a callback.
    Ref<Tween> tween;
    Action callback;
    bool isReached = false;
  };

  float Prepare() override;
  void Apply(const Moment& moment) override;
  bool hasSubject() const override;
  void OnKilled() override;
  void Add(Entry entry, double length);
  void Drive(Entry& entry, float time, const Moment& moment);

  /// In order of their starts.
  std::vector<Entry> _entries;
  float _lastStart = 0;
  float _time = 0;
  /// How many levels of sequences it holds.
  int _nesting = 0;
};

}  // namespace motte::inline host
