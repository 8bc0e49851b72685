/*
 * Turns a share of time into a share of progress. Eased handles the ends and unknown numbers,
 * splits the ease into a family and a form, and builds the out and in-out forms by mirroring the
 * curve that EaseIn gives for the family.
 */
#include "host/tween/Ease.h"

#include <iterator>

#include "host/core/Maths.h"

namespace motte::inline host {
namespace {

enum Family { kSine, kQuad, kCubic, kQuart, kQuint, kExpo, kCirc, kElastic, kBack, kBounce };
enum Form { kIn, kOut, kInOut };
constexpr int kFormCount = 3;

/// A ball that falls to 1 and bounces three times.
float Bounce(float t) {
  struct Arc {
    float end, middle, top;
  };
  // At half time `x` is 1.375, which lies in the second arc: 0.125 squared plus 0.75 is about
  // 0.766.
  constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5F, 0.75F}, {2.5F, 2.25F, 0.9375F}, {2.75F, 2.625F, 0.984375F}};
  const float x = t * 2.75F;
  const Arc* arc = kArcs;
  while (x > arc->end && arc != std::end(kArcs) - 1) ++arc;
  return (x - arc->middle) * (x - arc->middle) + arc->top;
}

float Elastic(float t, float amplitude, float period) {
  // Below 1 the arcsine would have no value.
  amplitude = std::max(amplitude, 1.0F);
  return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * kPi / period - std::asin(1 / amplitude));
}

float EaseIn(Family family, float t, float overshoot, float period) {
  switch (family) {
    case kSine:
      return 1 - std::cos(t * kPi / 2);
    case kExpo:
      return std::exp2(10 * (t - 1));
    case kCirc:
      return 1 - std::sqrt(1 - t * t);
    case kElastic:
      return Elastic(t, overshoot, period);
    case kBack:
      return t * t * ((overshoot + 1) * t - overshoot);
    case kBounce:
      return 1 - Bounce(1 - t);
    default:
      // The powers run from 2 for kQuad to 5 for kQuint.
      return std::pow(t, static_cast<float>(family - kQuad + 2));
  }
}

}  // namespace

float Eased(Ease ease, float t, float overshoot, float period) {
  // Written so that NaN gives 0 too.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;

  // The families and forms must stay in the order of Ease: OutCubic is 7, so family 2 and form 1.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const int form = index % kFormCount;
  // Each half of an in-out ease is half as high, so it swings harder to look the same.
  if (ease == Ease::InOutBack) overshoot *= 1.525F;
  if (!(period > 0)) period = form == kInOut ? 0.45F : 0.3F;
  const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / kFormCount), x, overshoot, period); };

  if (form == kIn) return in(t);
  if (form == kOut) return 1 - in(1 - t);
  // InOutQuad at 0.75 is 1 - 0.25 / 2, or 0.875.
  return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace motte::inline host
