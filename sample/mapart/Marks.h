#pragma once

#include "mapart/Canvas.h"

namespace motte::mapart {

/// The texture of the marching lines: four bands of 32 × 32 pixels, one above the other, each with a chevron that
/// points along the line. From the bottom: green, blue, red and white. The texture repeats along a line, so a band
/// fills its whole width, and a clear margin above and below keeps the bands apart when they are filtered.
Canvas DrawMarchBands();
/// The banner that marks where an army is on its march; it stands on the middle of its bottom, some pixels up.
Canvas DrawBanner();
/// The watchtower that the march attacks, 64 × 128 pixels, standing on the middle of its bottom.
Canvas DrawTower();

}  // namespace motte::mapart
