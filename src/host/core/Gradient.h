#pragma once

#include <vector>

#include "host/core/Maths.h"

namespace motte::inline host {

/// A colour at a point of a `Gradient`. Its alpha is not used: the alpha keys give the opacity.
struct GradientColorKey {
  Color color = kWhite;
  /// From 0 to 1.
  float time = 0;

  bool operator==(const GradientColorKey&) const = default;
};

/// An opacity at a point of a `Gradient`.
struct GradientAlphaKey {
  float alpha = 1;
  /// From 0 to 1.
  float time = 0;

  bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode {
  /// Between two keys the value runs straight from one to the other.
  Blend,
  /// A key's value holds from the key before it up to its own time, so the gradient changes in steps.
  Fixed,
};

/// Colours along a line from 0 to 1: the colour comes from the colour keys, the opacity from the alpha keys, each
/// evaluated on its own. Before its first key and after its last a gradient keeps the value of that key. Without
/// colour keys it is white, without alpha keys opaque. It starts white and opaque at 0 and at 1.
class Gradient {
 public:
  Gradient() : Gradient(kWhite) {}
  /// One colour, its alpha included, all along.
  explicit Gradient(Color only) : Gradient(only, only) {}
  /// From one colour at 0 to another at 1, alphas included.
  Gradient(Color start, Color end);

  /// `time` is clamped to 0..1; NaN counts as 0.
  Color Evaluate(float time) const;

  /// Sets both kinds of keys at once, each as its property does.
  void SetKeys(std::vector<GradientColorKey> colours, std::vector<GradientAlphaKey> alphas);
  /// In order of time, each clamped to 0..1. Keys of one time keep the order they were given in, so two of them make
  /// a step. A time that is not a number is refused with an `Error`.
  const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
  void SetColorKeys(std::vector<GradientColorKey> keys);
  /// Kept like the colour keys.
  const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
  void SetAlphaKeys(std::vector<GradientAlphaKey> keys);

  /// The colour at 0. Setting it sets the colour key and the alpha key at 0, adding them where there are none.
  Color from() const { return Evaluate(0); }
  void SetFrom(Color color);
  /// The colour at 1, set like `from`.
  Color to() const { return Evaluate(1); }
  void SetTo(Color color);

  bool operator==(const Gradient&) const = default;

  /// How the keys are joined.
  GradientMode mode = GradientMode::Blend;

 private:
  std::vector<GradientColorKey> _colorKeys;
  std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace motte::inline host
