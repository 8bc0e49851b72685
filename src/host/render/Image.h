#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Maths.h"

namespace motte::inline host {

/// A colour with 8 bits a channel, not premultiplied.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel Of(Color color);
  Color color() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }
  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. (0, 0) is the bottom left corner, as on the screen and in texture coordinates.
class Image {
 public:
  /// The longest side of an image, a texture or the screen.
  static constexpr int kMaxSide = 8192;
  /// Throws `Error` unless both sides are from 1 to `kMaxSide`.
  static void CheckSize(int width, int height);

  /// Reads a PNG or a JPEG file. Throws `Error` for anything else. Any thread may call it.
  static Image Decode(std::string_view bytes);

  Image(int width, int height, Pixel fill = {});

  int width() const { return _width; }
  int height() const { return _height; }
  /// Throws `Error` outside the image.
  Pixel& at(int x, int y);
  Pixel at(int x, int y) const { return const_cast<Image*>(this)->at(x, y); }
  /// Row after row, from the bottom.
  Pixel* data() { return _pixels.data(); }
  const Pixel* data() const { return _pixels.data(); }

  std::string EncodePng() const;

 private:
  int _width, _height;
  std::vector<Pixel> _pixels;
};

}  // namespace motte::inline host
