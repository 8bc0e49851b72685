#pragma once

#include <string>
#include <vector>

#include "mapart/Art.h"

namespace motte::mapart {

/// The city's ground, 1536 × 1024 pixels at 32 a unit: grass, two roads that cross at the market, and a pond to the
/// east of the keep.
Canvas DrawCityGround();
/// What stands on the ground: the keep, the houses and trees of the world map, and the townsfolk's poses ("idle",
/// "walk_1", "walk_2", "wave", "sit"), all standing on the middle of their bottoms.
std::vector<Sprite> DrawCityFigures();
/// A band of clouds, 256 × 128, that repeats from side to side.
Canvas DrawClouds();
/// The resource map's land, 512 × 256: fields and woods around a quarry.
Canvas DrawResourceLand();

}  // namespace motte::mapart
