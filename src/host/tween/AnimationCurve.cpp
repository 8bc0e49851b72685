/*
 * Keeps keys sorted by time and blends between the two around the time asked for.
 */
#include "host/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "host/core/Error.h"

namespace motte::inline host {

void AnimationCurve::SetKeys(const std::vector<Key>& keys) {
  _keys.clear();
  for (const Key& key : keys) AddKey(key.time, key.value, key.inTangent, key.outTangent);
}

void AnimationCurve::AddKey(float time, float value, float inTangent, float outTangent) {
  if (!std::isfinite(time)) throw Error("A curve's key needs a finite time");
  // A key at a taken time goes after the older one, which makes the curve jump there to the newer
  // value.
  _keys.insert(std::ranges::upper_bound(_keys, time, {}, &Key::time), {time, value, inTangent, outTangent});
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == _keys.end()) return last.value;

  // A cubic Hermite piece.
  const float span = next->time - last.time;
  // `next` is strictly later than `time` and `last` is not, so the span is above 0.
  const float t = (time - last.time) / span;
  // With level tangents, a quarter of the way gives 0.0625 * 2.5, about 0.16 of the rise.
  const float blend = t * t * (3 - 2 * t);
  return std::lerp(last.value, next->value, blend) +
         span * t * (1 - t) * ((1 - t) * last.outTangent - t * next->inTangent);
}

}  // namespace motte::inline host
