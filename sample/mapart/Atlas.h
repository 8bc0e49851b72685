#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "mapart/Art.h"

namespace motte::mapart {

/// A sprite sheet and its description, as sprite-sheet packers write them: "frames" by name, each with its "frame"
/// in the sheet (the sprite's own width and height, also when it is rotated), "rotated", "trimmed",
/// "spriteSourceSize" (where the trimmed part lies in the untrimmed sprite) and "sourceSize"; and "meta" with the
/// sheet's "size".
struct Atlas {
  Canvas sheet;
  nlohmann::ordered_json description;
};

/// Packs the sprites in rows, the tallest first and otherwise in their order, a few pixels apart, into a sheet `width`
/// wide and as many pixels high as the next power of two. Throws std::invalid_argument for a sprite wider than the
/// sheet.
Atlas Pack(const std::vector<Sprite>& sprites, int width, const std::string& image);

}  // namespace motte::mapart
