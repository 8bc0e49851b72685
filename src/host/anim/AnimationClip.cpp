/*
 * Builds keyframe curves from checked keys, evaluates them at a time, and gathers them with events
 * into clips. The constructors of a curve reject bad keys and normalise rotations, so evaluation
 * can divide by the gap between keys and index the values directly. An evaluation finds the key
 * first, near the caller's hint if there is one, and then holds it, interpolates or, for sprites,
 * gives the key's index. `SampleAnimation` hands the clip to a temporary `PoseMixer`, while
 * players fold their time with `WrapTime` before they pose.
 */
#include "host/anim/AnimationClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "host/anim/PoseMixer.h"
#include "host/core/Error.h"
#include "host/render/Sprite.h"

namespace motte::inline host {
namespace {

using Kind = CurveBinding::Kind;

// A field or material curve has no fixed width, so it is told from the count: 4 values a key, or
// 12 with cubic tangents, mean four numbers. Other counts give 1, and the constructor's size check
// then rejects what does not fit.
int WidthOf(const CurveBinding& binding, size_t valuesPerKey) {
  switch (binding.kind) {
    case Kind::Position:
    case Kind::Scale:
      return 3;
    case Kind::Rotation:
      return 4;
    case Kind::Active:
    case Kind::Sprite:
      return 1;
    case Kind::Field:
    case Kind::Material:
      return valuesPerKey == 4 || valuesPerKey == 12 ? 4 : 1;
  }
  return 1;
}

// Strictly rising times keep the span between neighbouring keys above zero, which `Evaluate`
// divides by, and sorted, which the search in `KeyAt` needs.
void CheckTimes(const std::vector<float>& times) {
  if (times.empty()) throw Error("A curve has no keys");
  for (size_t i = 0; i < times.size(); ++i) {
    if (!std::isfinite(times[i]) || times[i] < 0) throw Error("A curve has a key at a time that is not a time");
    if (i > 0 && times[i] <= times[i - 1]) throw Error("The times of a curve's keys do not rise");
  }
}

/// An all-zero quaternion stays all zero: it names no turn, and the object keeps the one it has.
void Normalize4(float* q) {
  const float length = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
  if (length < 1e-12F || !std::isfinite(length)) {
    std::fill_n(q, 4, 0.0F);
    return;
  }
  for (int i = 0; i < 4; ++i) q[i] /= length;
}

bool IsZero4(const float* q) { return q[0] == 0 && q[1] == 0 && q[2] == 0 && q[3] == 0; }

/// The shorter way round between two unit quaternions.
void Slerp(const float* a, const float* b, float t, float* out) {
  float cosine = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
  // A quaternion and its negation are the same turn, so a negative cosine is answered by negating
  // `b`'s weight.
  const float sign = cosine < 0 ? -1.0F : 1.0F;
  cosine *= sign;
  float from = 1 - t, to = t * sign;
  // Near a cosine of 1 the sine nears 0 and the division breaks down, so such close turns keep the
  // linear weights; the normalising below restores unit length.
  if (cosine < 0.9995F) {
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    from = std::sin((1 - t) * angle) / sine;
    to = std::sin(t * angle) / sine * sign;
  }
  for (int i = 0; i < 4; ++i) out[i] = a[i] * from + b[i] * to;
  Normalize4(out);
}

}  // namespace

ClipCurve::ClipCurve(CurveBinding binding, Interpolation interpolation, std::vector<float> times,
                     std::vector<float> values)
    : _binding(std::move(binding)),
      _interpolation(interpolation),
      _times(std::move(times)),
      _values(std::move(values)) {
  // Must come before the division below, which needs at least one key.
  CheckTimes(_times);
  if (_binding.kind == Kind::Sprite) throw Error("A sprite curve takes sprites");
  const size_t perKey = _values.size() / _times.size();
  _width = WidthOf(_binding, perKey);
  // A cubic colour curve of 2 keys with 24 values has 12 a key, so its width is 4, and 2 * 4 * 3
  // gives the 24 expected. Where the division above drops a remainder, this count differs from the
  // real one and the constructor throws.
  const size_t expected =
      _times.size() * static_cast<size_t>(_width) * (interpolation == Interpolation::CubicSpline ? 3 : 1);
  if (_values.size() != expected) {
    throw Error(
        fmt::format("A curve of {} keys has {} values where it needs {}", _times.size(), _values.size(), expected));
  }
  for (float value : _values) {
    if (!std::isfinite(value)) throw Error("A curve has a value that is not a number");
  }
  if (_binding.kind == Kind::Rotation) {
    // A cubic key is 12 numbers here with its value at 4 to 7; the tangents around it are rates,
    // not turns, and stay as given.
    const size_t stride = interpolation == Interpolation::CubicSpline ? 12 : 4;
    const size_t offset = interpolation == Interpolation::CubicSpline ? 4 : 0;
    for (size_t at = offset; at < _values.size(); at += stride) Normalize4(&_values[at]);
  }
}

ClipCurve::ClipCurve(CurveBinding binding, std::vector<float> times, std::vector<Ref<Sprite>> sprites)
    : _binding(std::move(binding)),
      _interpolation(Interpolation::Step),
      _width(1),
      _times(std::move(times)),
      _sprites(std::move(sprites)) {
  _binding.kind = Kind::Sprite;
  CheckTimes(_times);
  if (_sprites.size() != _times.size()) throw Error("A sprite curve needs one sprite a key");
}

// Tries the hinted key, then the one after it, and only then a binary search. Each guess is
// checked against the times, so a stale or out-of-range hint costs no more than that search. With
// keys at 0, 1 and 2 and a hint of 0, 1.5 s finds key 1 on the second try.
size_t ClipCurve::KeyAt(float seconds, size_t* hint) const {
  const size_t count = _times.size();
  size_t key = 0;
  if (hint && *hint < count && _times[*hint] <= seconds && (*hint + 1 == count || seconds < _times[*hint + 1])) {
    key = *hint;
  } else if (hint && *hint + 1 < count && _times[*hint + 1] <= seconds &&
             (*hint + 2 >= count || seconds < _times[*hint + 2])) {
    key = *hint + 1;
  } else {
    const auto after = std::upper_bound(_times.begin(), _times.end(), seconds);
    key = after == _times.begin() ? 0 : static_cast<size_t>(after - _times.begin()) - 1;
  }
  if (hint) *hint = key;
  return key;
}

void ClipCurve::Evaluate(float seconds, float* out, size_t* hint) const {
  const size_t width = static_cast<size_t>(_width);
  // A sprite curve has no values, so it must leave before `_values` is read.
  if (_binding.kind == Kind::Sprite) {
    out[0] = static_cast<float>(KeyAt(seconds, hint));
    return;
  }
  const bool isCubic = _interpolation == Interpolation::CubicSpline;
  const size_t stride = isCubic ? 3 * width : width;
  const size_t valueOffset = isCubic ? width : 0;
  const auto valueOf = [&](size_t key) { return &_values[key * stride + valueOffset]; };

  const size_t key = KeyAt(seconds, hint);
  // The test for the last key also keeps `key + 1` within the keys for the code below.
  const bool isHeld = seconds <= _times.front() || key + 1 >= _times.size() || _interpolation == Interpolation::Step;
  if (isHeld) {
    std::copy_n(valueOf(seconds <= _times.front() ? 0 : key), width, out);
    return;
  }
  const float span = _times[key + 1] - _times[key];
  // With keys at 1 and 3 s, 1.5 s gives 0.25.
  const float t = (seconds - _times[key]) / span;
  const float* a = valueOf(key);
  const float* b = valueOf(key + 1);
  if (_binding.kind == Kind::Rotation && (IsZero4(a) || IsZero4(b))) {
    std::fill_n(out, 4, 0.0F);
    return;
  }
  if (!isCubic) {
    if (_binding.kind == Kind::Rotation) return Slerp(a, b, t, out);
    for (size_t i = 0; i < width; ++i) out[i] = a[i] + (b[i] - a[i]) * t;
    return;
  }
  // Hermite, with the tangents in units a second as glTF keeps them.
  const float t2 = t * t, t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  // A segment uses the out-tangent of its first key and the in-tangent of its second. Multiplying
  // them by `span` turns change a second into change over the segment.
  const float* outTangent = &_values[key * stride + 2 * width];
  const float* inTangent = &_values[(key + 1) * stride];
  for (size_t i = 0; i < width; ++i) {
    out[i] = h00 * a[i] + h10 * span * outTangent[i] + h01 * b[i] + h11 * span * inTangent[i];
  }
  if (_binding.kind == Kind::Rotation) Normalize4(out);
}

// A set length wins even when it is shorter than the last key.
float AnimationClip::length() const {
  if (_length) return *_length;
  float end = 0;
  for (const ClipCurve& curve : _curves) end = std::max(end, curve.endTime());
  for (const AnimationEvent& event : _events) end = std::max(end, event.time);
  return end;
}

void AnimationClip::AddCurve(ClipCurve curve) {
  const auto same = std::ranges::find(_curves, curve.binding(), &ClipCurve::binding);
  if (same != _curves.end()) {
    *same = std::move(curve);
  } else {
    _curves.push_back(std::move(curve));
  }
}

void AnimationClip::AddEvent(const AnimationEvent& event) {
  if (!std::isfinite(event.time)) throw Error("An event's time is not a number");
  const auto after = std::ranges::upper_bound(_events, event.time, {}, &AnimationEvent::time);
  _events.insert(after, event);
}

// The time goes in unfolded, whatever the clip's wrap mode, and the mixer is made and bound anew
// on each call.
void AnimationClip::SampleAnimation(SceneObject& root, float seconds) const {
  PoseMixer mixer(root);
  const int layer = mixer.Bind(Ref<AnimationClip>(const_cast<AnimationClip*>(this)));
  mixer.Begin();
  mixer.Add(layer, seconds, 1);
  mixer.Apply();
}

// With a length of 2, `Loop` takes 5 to 1, -0.5 to 1.5, and exactly 2 back to 0. `PingPong` takes
// 3 to 1, on its way back, and treats negative times as their mirror image. The other modes,
// `Default` among them, stop at the ends.
float WrapTime(WrapMode mode, float seconds, float length) {
  if (length <= 0) return 0;
  switch (mode) {
    case WrapMode::Loop: {
      const float wrapped = std::fmod(seconds, length);
      return wrapped < 0 ? wrapped + length : wrapped;
    }
    case WrapMode::PingPong: {
      float wrapped = std::fmod(std::abs(seconds), 2 * length);
      return wrapped > length ? 2 * length - wrapped : wrapped;
    }
    default:
      return std::clamp(seconds, 0.0F, length);
  }
}

}  // namespace motte::inline host
