/*
 * Paints a scope and a target face, each about the middle of a square canvas. The mask covers only
 * what lies beyond kLens, so the lens keeps the canvas's transparency except under the rim, the
 * lines and the dot. In both pictures the later fills must lie over the earlier ones.
 */
#include "mapart/Sniper.h"

#include <cmath>

namespace motte::mapart {
namespace {

constexpr float kScope = 256, kLens = 118;

Shape Ring(float cx, float cy, float inner, float outer) {
  return [=](float x, float y) {
    const float d = std::hypot(x - cx, y - cy);
    return d >= inner && d <= outer;
  };
}

}  // namespace

Canvas DrawScope() {
  const float middle = kScope / 2;
  Canvas scope(static_cast<int>(kScope), static_cast<int>(kScope));
  scope.Fill([=](float x, float y) { return std::hypot(x - middle, y - middle) > kLens; }, Colour::Of("#000000"));
  scope.Fill(Ring(middle, middle, kLens - 5, kLens), Colour::Of("#1d2226"));
  const Colour line = Colour::Of("#101010e0");
  // The cross thins towards the middle, where the aim is.
  scope.Fill(Box(middle - 1.5F, middle - kLens, middle + 1.5F, middle - 40), line);
  scope.Fill(Box(middle - 1.5F, middle + 40, middle + 1.5F, middle + kLens), line);
  scope.Fill(Box(middle - kLens, middle - 1.5F, middle - 40, middle + 1.5F), line);
  scope.Fill(Box(middle + 40, middle - 1.5F, middle + kLens, middle + 1.5F), line);
  // From 127.5 to 128.5 the line half covers two columns of pixels, so it shows two pixels wide
  // and fainter than the thick arms.
  scope.Fill(Box(middle - 0.5F, middle - 40, middle + 0.5F, middle + 40), line);
  scope.Fill(Box(middle - 40, middle - 0.5F, middle + 40, middle + 0.5F), line);
  for (int mark = 1; mark <= 3; ++mark) {
    // At 10, 20 and 30 pixels below the aim, within the thin part, which reaches 40.
    const float at = middle + (10.0F * static_cast<float>(mark));
    scope.Fill(Box(middle - 4, at - 0.5F, middle + 4, at + 0.5F), line);
  }
  scope.Fill(Ellipse(middle, middle, 1.5F, 1.5F), Colour::Of("#e8402a"));
  return scope;
}

Canvas DrawTargetFace() {
  Canvas face(128, 128);
  face.Fill(Box(0, 0, 128, 128), Colour::Of("#d9cfb4"), true);
  const char* colours[] = {"#f4f1e8", "#c8352a", "#f4f1e8", "#c8352a", "#f4f1e8", "#c8352a"};
  float radius = 62;
  // The largest disc comes first, as each smaller one covers the middle of the last: the radii are
  // 62, 51.5, 41, 30.5, 20 and 9.5.
  for (const char* colour : colours) {
    face.Fill(Ellipse(64, 64, radius, radius), Colour::Of(colour));
    radius -= 10.5F;
  }
  face.Fill(Ring(64, 64, 60, 62), Colour::Of("#2b2230"));
  return face;
}

}  // namespace motte::mapart
