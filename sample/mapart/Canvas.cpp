/*
 * Paints shapes onto a grid of float colours and turns the result into bytes. A shape only tells
 * whether a point is inside, so Fill tests sample points in every pixel and blends the paint in by
 * the share that hit. Later fills lie over earlier ones, so callers draw from back to front.
 * Opaque and Bytes both judge by the rounded alpha, and so agree on which pixels are empty.
 */
#include "mapart/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace motte::mapart {
namespace {

constexpr int kSamples = 4;

float Channel(const std::string& hex, size_t at) {
  return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255;
}

// Clamped because Scaled can push a channel above 1. Rounding brings a channel read from hex back
// to its own byte: 0x80 becomes 128 / 255 and returns as 128.
uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255)); }

/// `top` over `bottom`, with `top` covering `share` of the pixel.
Colour Over(const Colour& bottom, const Colour& top, float share) {
  const float a = top.a * share;
  const float outA = a + (bottom.a * (1 - a));
  if (outA <= 0) return {};
  // Colours are weighted by alpha and then divided by the total, as they are stored straight:
  // opaque red over half of a clear pixel gives full red at alpha 0.5, not a darkened red.
  const auto mix = [&](float t, float b) { return ((t * a) + (b * bottom.a * (1 - a))) / outA; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), outA};
}

}  // namespace

Colour Colour::Of(const std::string& hex) {
  if (hex.size() != 7 && hex.size() != 9) throw std::invalid_argument("a colour is #rrggbb or #rrggbbaa: " + hex);
  return {Channel(hex, 1), Channel(hex, 3), Channel(hex, 5), hex.size() == 9 ? Channel(hex, 7) : 1};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return (dx * dx) + (dy * dy) <= 1;
  };
}

Shape Box(float left, float top, float right, float bottom) {
  return [=](float x, float y) { return x >= left && x <= right && y >= top && y <= bottom; };
}

Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
  return [=](float x, float y) {
    const auto side = [&](float px, float py, float qx, float qy) {
      return ((qx - px) * (y - py)) - ((qy - py) * (x - px));
    };
    const float ab = side(ax, ay, bx, by), bc = side(bx, by, cx, cy), ca = side(cx, cy, ax, ay);
    // A point inside lies on the same side of all three edges. Both signs are accepted, so the
    // corners may run either way round; zero is on an edge and counts as inside.
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
  };
}

Shape Diamond(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) { return (std::abs(x - cx) / rx) + (std::abs(y - cy) / ry) <= 1; };
}

void Canvas::Fill(const Shape& shape, const Paint& paint, bool isHard) {
  const int samples = isHard ? 1 : kSamples;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      int covered = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // Samples sit in the middles of equal cells: at 0.125, 0.375, 0.625 and 0.875 with four,
          // and at the pixel's centre with one.
          const float px = static_cast<float>(x) + ((static_cast<float>(sx) + 0.5F) / static_cast<float>(samples));
          const float py = static_cast<float>(y) + ((static_cast<float>(sy) + 0.5F) / static_cast<float>(samples));
          covered += shape(px, py) ? 1 : 0;
        }
      }
      if (covered == 0) continue;
      // The paint is asked once, at the centre, even when the shape covers only a corner of the
      // pixel.
      const float cx = static_cast<float>(x) + 0.5F, cy = static_cast<float>(y) + 0.5F;
      at(x, y) = Over(at(x, y), paint(cx, cy), static_cast<float>(covered) / static_cast<float>(samples * samples));
    }
  }
}

void Canvas::Fill(const Shape& shape, Colour colour, bool isHard) {
  Fill(shape, [colour](float, float) { return colour; }, isHard);
}

Canvas::Rect Canvas::Opaque() const {
  // The edges start inside out, so that the first visible pixel sets all four; right stays -1 when
  // there is none.
  int left = _width, top = _height, right = -1, bottom = -1;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (Byte(at(x, y).a) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {0, 0, _width, _height};
  return {left, top, right - left + 1, bottom - top + 1};
}

std::vector<uint8_t> Canvas::Bytes() const {
  std::vector<uint8_t> bytes;
  bytes.reserve(_pixels.size() * 4);
  for (const Colour& pixel : _pixels) {
    // Fully transparent pixels are stored as transparent black, so that filtering brings in no stray colour.
    const bool isClear = Byte(pixel.a) == 0;
    for (const float channel : {pixel.r, pixel.g, pixel.b}) bytes.push_back(isClear ? 0 : Byte(channel));
    bytes.push_back(Byte(pixel.a));
  }
  return bytes;
}

}  // namespace motte::mapart
