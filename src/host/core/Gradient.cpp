/*
 * Keeps two separate key lists, one for colour and one for opacity, and evaluates them at a time
 * from 0 to 1. Every setter leaves its list clamped and sorted, and sampling relies on that,
 * because it finds the neighbouring keys by binary search. Colour and alpha share the same
 * templates, which take the value to read or write as a member pointer.
 */
#include "host/core/Gradient.h"

#include <fmt/format.h>

#include "host/core/Error.h"

namespace motte::inline host {
namespace {

template <class Key>
void Arrange(std::vector<Key>& keys) {
  for (Key& key : keys) {
    // NaN has to go before the sort, which needs a consistent order. The message counts keys from
    // 1.
    if (std::isnan(key.time)) throw Error(fmt::format("Gradient key {} has no time", &key - keys.data() + 1));
    key.time = Clamp01(key.time);
  }
  std::ranges::stable_sort(keys, {}, &Key::time);
}

/// `time` is a number in 0..1, and the keys are arranged.
template <class Key, class V>
V Sample(const std::vector<Key>& keys, V Key::* value, float time, GradientMode mode, V none) {
  if (keys.empty()) return none;
  if (mode == GradientMode::Fixed) {
    // The first key at or after `time` holds: with keys at 0, 0.5 and 1, a time of 0.5 takes the
    // second and 0.6 the third.
    const auto at = std::ranges::lower_bound(keys, time, {}, &Key::time);
    const Key& holding = at == keys.end() ? keys.back() : *at;
    return holding.*value;
  }
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return keys.front().*value;
  if (after == keys.end()) return keys.back().*value;
  const Key& before = *(after - 1);
  const Key& next = *after;
  // `upper_bound` makes `next` strictly later than `time` and `before` not later, so the divisor
  // is never zero, even where keys share a time. Between keys at 0.2 and 0.6, a time of 0.3 gives
  // 0.25.
  return LerpUnclamped(before.*value, next.*value, (time - before.time) / (next.time - before.time));
}

/// Sets the value of the key at `time`, which is 0 or 1, adding a key where there is none.
template <class Key, class V>
void SetEnd(std::vector<Key>& keys, V Key::* value, float time, V set) {
  const bool atStart = time == 0;
  if (!keys.empty()) {
    // In a sorted, clamped list only the outermost key can be the end, and inserting there keeps
    // the order.
    Key& present = atStart ? keys.front() : keys.back();
    if (present.time == time) {
      present.*value = set;
      return;
    }
  }
  Key key;
  key.*value = set;
  key.time = time;
  keys.insert(atStart ? keys.begin() : keys.end(), key);
}

}  // namespace

Gradient::Gradient(Color start, Color end) : _colorKeys{{start, 0}, {end, 1}}, _alphaKeys{{start.a, 0}, {end.a, 1}} {}

Color Gradient::Evaluate(float time) const {
  time = std::isnan(time) ? 0 : Clamp01(time);
  Color color = Sample(_colorKeys, &GradientColorKey::color, time, mode, kWhite);
  color.a = Sample(_alphaKeys, &GradientAlphaKey::alpha, time, mode, 1.0F);
  return color;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colours, std::vector<GradientAlphaKey> alphas) {
  // Both lists are arranged before either is stored, so a refused key leaves the gradient as it
  // was.
  Arrange(colours);
  Arrange(alphas);
  _colorKeys = std::move(colours);
  _alphaKeys = std::move(alphas);
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
  Arrange(keys);
  _colorKeys = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
  Arrange(keys);
  _alphaKeys = std::move(keys);
}

void Gradient::SetFrom(Color color) {
  SetEnd(_colorKeys, &GradientColorKey::color, 0.0F, color);
  SetEnd(_alphaKeys, &GradientAlphaKey::alpha, 0.0F, color.a);
}

void Gradient::SetTo(Color color) {
  SetEnd(_colorKeys, &GradientColorKey::color, 1.0F, color);
  SetEnd(_alphaKeys, &GradientAlphaKey::alpha, 1.0F, color.a);
}

}  // namespace motte::inline host
