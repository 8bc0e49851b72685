/*
 * Works out the pixels a canvas unit covers, with 1 when a size or factor is not positive.
 */
#include "host/canvas/CanvasScaler.h"

#include <cmath>

namespace motte::inline host {

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1;
  const float byWidth = std::log2(screenSize.x / referenceResolution.x);
  const float byHeight = std::log2(screenSize.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0F, 1.0F);
  // A screen of 1280 by 1136 against 640 by 1136 gives 1 and 0; a match of 0.5 yields 2^0.5, about
  // 1.41.
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace motte::inline host
