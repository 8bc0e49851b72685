/*
 * Tweens a value of several kinds as up to four separate numbers. The constructor splits the end
 * value; `Prepare` later reads the start value, notes its kind and settles the final end. `Apply`
 * then blends the numbers and joins them into a value of the start's kind for the setter.
 */
#include "host/tween/ValueTween.h"

namespace motte::inline host {

ValueTween::ValueTween(Tweens::Getter getter, Tweens::Setter setter, const Value& end, float duration)
    : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(Split(end)) {}

// Channels that a kind lacks are 0, so they add nothing to the length of the way.
ValueTween::Channels ValueTween::Split(const Value& value) {
  if (value.isNumber()) return {value.AsDouble()};
  if (const auto* v = value.If<Vector2>()) return {v->x, v->y};
  if (const auto* v = value.If<Vector3>()) return {v->x, v->y, v->z};
  if (const auto* v = value.If<Vector4>()) return {v->x, v->y, v->z, v->w};
  if (const auto* c = value.If<Color>()) return {c->r, c->g, c->b, c->a};
  if (const auto* rotation = value.If<Quaternion>()) return Split(rotation->eulerAngles());
  value.ThrowNot("a number, a vector, a colour or a rotation");
}

Value ValueTween::Join(const Channels& channels) const {
  const auto at = [&](size_t index) { return static_cast<float>(channels[index]); };
  switch (_kind) {
    case Value::Kind::Vector2:
      return Vector2{at(0), at(1)};
    case Value::Kind::Vector3:
      return Vector3{at(0), at(1), at(2)};
    case Value::Kind::Vector4:
      return Vector4{at(0), at(1), at(2), at(3)};
    case Value::Kind::Color:
      return Color{at(0), at(1), at(2), at(3)};
    case Value::Kind::Quaternion:
      return Quaternion::Euler({at(0), at(1), at(2)});
    default:
      return channels[0];
  }
}

float ValueTween::Prepare() {
  const Value start = _getter();
  _kind = start.kind();
  _start = Split(start);

  double squares = 0;
  for (size_t index = 0; index < _end.size(); ++index) {
    double& end = _end[index];
    if (isRelative) {
      end += _start[index];
    } else if (_kind == Value::Kind::Quaternion) {
      // From 350 to 10 degrees the remainder of -340 is 20, so the end becomes 370 and the turn is
      // short. A relative rotation skips this, so 720 makes two full turns.
      end = _start[index] + std::remainder(end - _start[index], 360);
    }
    squares += (end - _start[index]) * (end - _start[index]);
  }
  return static_cast<float>(std::sqrt(squares));
}

void ValueTween::Apply(const Moment& moment) {
  // Each increment adds a whole way: a share of 0.5 with 2 increments is 2.5, which takes 0 to 10
  // on to 25.
  const double share = ShareAt(moment.time) + moment.increments;
  Channels now;
  std::ranges::transform(_start, _end, now.begin(),
                         [share](double from, double to) { return std::lerp(from, to, share); });
  _setter(Join(now));
}

// Frees what the callbacks captured; without a setter, `hasSubject` is false from here on.
void ValueTween::OnKilled() {
  _getter = nullptr;
  _setter = nullptr;
}

}  // namespace motte::inline host
