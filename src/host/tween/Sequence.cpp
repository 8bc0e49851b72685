/*
 * Plays tweens and callbacks by their start times. Insert and Add fill the sorted entries before
 * the start; later Tween calls Apply, which turns the moment into a time on the line, and Drive
 * seeks an entry's tween to its own position there. Nested sequences go through the same steps,
 * one level deeper.
 */
#include "host/tween/Sequence.h"

#include "host/core/Error.h"

namespace motte::inline host {
namespace {

constexpr int kMaxNesting = 32;

}  // namespace

Sequence::Sequence() : Tween(0) { ease = Ease::Linear; }

Sequence& Sequence::Insert(float time, Tween& tween) {
  if (&tween == this || !tween.isControllable() || tween._hasStarted) {
    throw Error("Only a new tween that is in no sequence can join one");
  }
  const auto* inner = dynamic_cast<const Sequence*>(&tween);
  const int nesting = inner ? inner->_nesting + 1 : 0;
  if (nesting > kMaxNesting) throw Error("Sequences are nested too deeply");

  tween.loops = std::max(tween.loops, 1);
  // The delay becomes part of the start: inserted at 2 with a delay of 0.5 and two loops of 1
  // second, the tween runs from 2.5 to 4.5. Add may throw, so the tween is marked as nested only
  // after it.
  Add({time + tween.delay, &tween}, tween.totalDuration());
  tween.isSpeedBased = false;
  tween._isNested = true;
  _nesting = std::max(_nesting, nesting);
  _lastStart = time;
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Add({_duration}, seconds);
  return *this;
}

Sequence& Sequence::InsertCallback(float time, Action callback) {
  Add({time, nullptr, std::move(callback)}, 0);
  return *this;
}

void Sequence::Add(Entry entry, double length) {
  if (!isControllable() || _hasStarted) throw Error("A sequence must be filled before it starts or joins another");
  if (!(entry.start >= 0 && length >= 0 && entry.start + length <= kMaxDuration)) {
    throw Error("That time is not on a sequence's time line");
  }
  _duration = std::max(_duration, static_cast<float>(entry.start + length));
  // Entries with equal starts keep the order in which they were added.
  const auto place = std::ranges::upper_bound(_entries, entry.start, {}, &Entry::start);
  _entries.insert(place, std::move(entry));
}

float Sequence::Prepare() {
  // Start would otherwise take the 0 returned here for a length and set the duration to 0.
  isSpeedBased = false;
  return 0;
}

void Sequence::Apply(const Moment& moment) {
  const bool isEased = moment.time >= 0 && (ease != Ease::Linear || customEase);
  float time = isEased ? ShareAt(moment.time) * _duration : moment.time;
  // Well past the end, so that rounding leaves no tween unfinished.
  if (time >= _duration) time = 2 * _duration + 1;
  const bool isForward = time >= std::exchange(_time, time);

  // A callback may kill the sequence, which empties the entries, or move it elsewhere.
  const unsigned seek = _seeks;
  for (size_t step = 0; step < _entries.size() && _seeks == seek; ++step) {
    // Going back, later entries are undone first, so that the earliest has the last word on a
    // property they share.
    Drive(_entries[isForward ? step : _entries.size() - 1 - step], time, moment);
  }
}

void Sequence::Drive(Entry& entry, float time, const Moment& moment) {
  const double position = static_cast<double>(time) - entry.start;
  const bool isReached = position >= 0;
  // Noted before a callback or a seek can empty the entries, after which `entry` is gone.
  const bool wasReached = std::exchange(entry.isReached, isReached);
  const Ref<Tween> tween = entry.tween;
  if (!tween) {
    if (isReached && !wasReached && moment.notify) Fire(entry.callback);
    return;
  }
  // Going back from 4 to 1 past a start at 2 seeks the tween once to -1, which puts it back at its
  // beginning; further steps back skip it.
  const bool rests = isReached ? tween->isComplete() && position >= tween->totalDuration() : !wasReached;
  if (!rests) tween->Seek(position, moment.notify, moment.increments);
}

bool Sequence::hasSubject() const {
  // One that holds nothing but intervals is a plain timer, and lives by its callbacks.
  const auto isInterval = [](const Entry& entry) { return !entry.tween && !entry.callback.callable(); };
  if (std::ranges::all_of(_entries, isInterval)) return !isEndless() || onStepComplete || onUpdate;
  return std::ranges::any_of(_entries, [](const Entry& entry) {
    return entry.callback || (entry.tween && entry.tween->isActive() && !entry.tween->isOrphaned());
  });
}

void Sequence::OnKilled() {
  // Taken out first, so that the callbacks of killed tweens find the sequence empty.
  for (const Entry& entry : std::exchange(_entries, {})) {
    if (entry.tween) entry.tween->Kill();
  }
}

}  // namespace motte::inline host
