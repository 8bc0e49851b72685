#pragma once

namespace motte::inline host {

/// Scales the render resolution down from its full size and back, to keep the frame rate when the device is busy.
/// The full size is the resolution that stood when scaling began; the display keeps its size. Main thread only.
class DynamicResolution {
 public:
  /// Draws at these fractions of the full width and height, each kept between `minimumScale` and 1.
  static void ScaleResolution(float widthScale, float heightScale);
  /// Back to the full size.
  static void ResetResolution() { ScaleResolution(1, 1); }
  /// The fractions in use.
  static float widthScaleFactor();
  static float heightScaleFactor();
  /// The lowest fraction allowed, within 0.1 and 1; 0.5 at first. A higher one takes effect at once.
  static float minimumScale();
  static void SetMinimumScale(float scale);
};

}  // namespace motte::inline host
