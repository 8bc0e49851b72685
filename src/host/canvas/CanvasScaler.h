#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {

/// How big a canvas's units are on the screen.
class CanvasScaler final : public Component {
 public:
  enum class ScaleMode {
    ConstantPixelSize,   ///< A unit is `scaleFactor` pixels.
    ScaleWithScreenSize  ///< The screen is taken for one of `referenceResolution`.
  };

  /// Screen pixels a unit, for a screen of that size.
  float ScaleFor(Vector2 screenSize) const;

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  /// In units.
  Vector2 referenceResolution{640, 1136};
  /// 0 matches the width of the reference to the screen's, 1 its height; between, the scale lies between the two on a
  /// logarithmic scale, so that 0.5 treats a screen twice as wide like one twice as tall.
  float matchWidthOrHeight = 0;
};

}  // namespace motte::inline host
