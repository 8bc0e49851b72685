#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace motte::mapart {

struct Colour {
  float r = 0, g = 0, b = 0, a = 1;

  /// From "#rrggbb" or "#rrggbbaa".
  static Colour Of(const std::string& hex);
  Colour Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
};

/// Which points of the plane a shape covers, in pixels with y downwards: a pixel's centre is at (x + 0.5, y + 0.5).
using Shape = std::function<bool(float x, float y)>;
/// The colour of a shape at a point, for shading.
using Paint = std::function<Colour(float x, float y)>;

Shape Ellipse(float cx, float cy, float rx, float ry);
Shape Box(float left, float top, float right, float bottom);
Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy);
/// A diamond standing on a corner, with its corners at (cx ± rx, cy) and (cx, cy ± ry).
Shape Diamond(float cx, float cy, float rx, float ry);

/// A picture of straight (not premultiplied) colours, transparent at first, drawn on by painting shapes over it.
class Canvas {
 public:
  Canvas(int width, int height)
      : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, Colour{0, 0, 0, 0}) {}

  int width() const { return _width; }
  int height() const { return _height; }
  const Colour& at(int x, int y) const { return _pixels[Index(x, y)]; }
  Colour& at(int x, int y) { return _pixels[Index(x, y)]; }

  /// Paints over what is there, each pixel in the part of it that the shape covers: 4 × 4 samples a pixel, or only the
  /// centre when `isHard`, which leaves no half-covered edge.
  void Fill(const Shape& shape, const Paint& paint, bool isHard = false);
  void Fill(const Shape& shape, Colour colour, bool isHard = false);

  /// The smallest rectangle that holds every pixel that is not fully transparent; all of it when there is none.
  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  Rect Opaque() const;

  /// 8-bit red, green, blue and alpha, row after row from the top.
  std::vector<uint8_t> Bytes() const;

 private:
  size_t Index(int x, int y) const { return (static_cast<size_t>(y) * _width) + x; }

  int _width, _height;
  std::vector<Colour> _pixels;
};

}  // namespace motte::mapart
