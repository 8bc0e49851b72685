#pragma once

#include <string>
#include <vector>

#include "mapart/Canvas.h"

namespace motte::mapart {

/// One picture of the map's atlas, untrimmed.
struct Sprite {
  std::string name;
  Canvas picture;
  /// Stored a quarter turn clockwise in the sheet.
  bool isRotated = false;
  /// Cut down to its opaque pixels in the sheet. Terrain tiles are not: a tile fills its whole frame.
  bool isTrimmed = true;
};

/// The terrain tiles, 128 × 64 pixels each, by the names that the tile configuration uses.
std::vector<Sprite> DrawTiles();
/// The buildings, decorations and both poses of the monster. Each stands on the middle of the bottom of its picture,
/// some pixels up: the pivots are in the world-map scene's script.
std::vector<Sprite> DrawFigures();

}  // namespace motte::mapart
