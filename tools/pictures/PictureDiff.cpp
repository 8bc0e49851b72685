/*
 * Compares two pictures pixel by pixel, gathering a count, the worst difference, a bounding box
 * and a marked copy of the reference. Of returns early when the sizes differ, leaving the marks
 * empty; otherwise it passes each pixel beyond the tolerance to Mark, and Describe puts the totals
 * into words.
 */
#include "PictureDiff.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace motte::pictures {
namespace {

// The largest difference of a single channel, not their sum: differences of 8, 8, 8 and 0 give 8,
// which is still tolerated.
int StepsBetween(const uint8_t* one, const uint8_t* other) {
  int steps = 0;
  for (int channel = 0; channel < Picture::kChannels; ++channel) {
    steps = std::max(steps, std::abs(one[channel] - other[channel]));
  }
  return steps;
}

/// The reference's pixel at a third of its brightness, opaque, so that the marks stand out.
void Fade(uint8_t* pixel) {
  for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<uint8_t>(pixel[channel] / 3);
  pixel[3] = 255;
}

}  // namespace

PictureDiff PictureDiff::Of(const Picture& reference, const Picture& actual) {
  PictureDiff diff;
  diff._width = actual.width;
  diff._height = actual.height;
  diff._referenceWidth = reference.width;
  diff._referenceHeight = reference.height;
  diff._isSameSize = actual.width == reference.width && actual.height == reference.height;
  if (!diff._isSameSize) return diff;

  // Starting at the far edges lets the first changed pixel lower both through std::min. Without
  // one the box stays inverted, but Describe returns before reading it.
  diff._left = actual.width;
  diff._top = actual.height;
  diff._marks = reference;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      const size_t at = (static_cast<size_t>(y) * actual.width + x) * Picture::kChannels;
      const int steps = StepsBetween(&reference.channels[at], &actual.channels[at]);
      // Must come before Mark, or it would darken the magenta.
      Fade(&diff._marks.channels[at]);
      if (steps > kToleratedSteps) diff.Mark(x, y, steps);
    }
  }
  return diff;
}

void PictureDiff::Mark(int x, int y, int steps) {
  ++_changed;
  _worstSteps = std::max(_worstSteps, steps);
  _left = std::min(_left, x);
  _top = std::min(_top, y);
  // Right and bottom are exclusive: a lone change at (3, 5) gives a box from (3, 5) to (4, 6).
  _right = std::max(_right, x + 1);
  _bottom = std::max(_bottom, y + 1);
  uint8_t* pixel = &_marks.channels[(static_cast<size_t>(y) * _width + x) * Picture::kChannels];
  pixel[0] = 255;
  pixel[1] = 0;
  pixel[2] = 255;
}

std::string PictureDiff::Describe() const {
  if (!_isSameSize) {
    return fmt::format("it is {}x{}, the reference {}x{}", _width, _height, _referenceWidth, _referenceHeight);
  }
  if (_changed == 0) return "no pixel changed";
  return fmt::format(
      "{} pixels changed by more than {} steps, by up to {}, between ({}, {}) and ({}, {}) from the top left", _changed,
      kToleratedSteps, _worstSteps, _left, _top, _right, _bottom);
}

}  // namespace motte::pictures
