#pragma once

#include <cstdint>
#include <string>

#include "Picture.h"

namespace motte::pictures {

/// The tolerance of every picture test: a pixel has changed when one of its channels is more than this many steps (of
/// 255) from the reference's. It lets rounding in blends and filters pass, while a widget moved by a pixel, a missing
/// glyph or a wrong colour fails.
inline constexpr int kToleratedSteps = 8;

/// How a picture differs from its reference. They match when they have one size and no pixel changed.
class PictureDiff {
 public:
  static PictureDiff Of(const Picture& reference, const Picture& actual);

  bool Matches() const { return _isSameSize && _changed == 0; }
  /// One line: the sizes when they differ, else how many pixels changed, by how much and where.
  std::string Describe() const;
  /// The reference, faded, with every changed pixel in magenta. Empty when the sizes differ.
  const Picture& marks() const { return _marks; }

  int64_t changed() const { return _changed; }

 private:
  void Mark(int x, int y, int steps);

  int _width = 0, _height = 0, _referenceWidth = 0, _referenceHeight = 0;
  bool _isSameSize = false;
  int64_t _changed = 0;
  int _worstSteps = 0;
  int _left = 0, _top = 0, _right = 0, _bottom = 0;
  Picture _marks;
};

}  // namespace motte::pictures
