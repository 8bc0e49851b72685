#include "mapart/Art.h"

#include <cmath>

namespace motte::mapart {
namespace {

constexpr int kTileWidth = 128, kTileHeight = 64;
const Colour kShadow = Colour::Of("#1c2a1a60");
const Colour kOutline = Colour::Of("#2b2230");

/// Light comes from the top left: the tile's upper left edges are lighter, its lower right edges darker, and a thin
/// rim closes it, so that neighbouring tiles read as a grid.
Paint TileShading(Colour base) {
  constexpr float cx = kTileWidth / 2.0F, cy = kTileHeight / 2.0F;
  return [=](float x, float y) {
    const float u = (x - cx) / cx, v = (y - cy) / cy;  // -1 to 1 across the diamond
    const float edge = std::abs(u) + std::abs(v);
    const float rim = edge > 0.94F ? 0.82F : 1.0F;
    const float light = 1.0F - (0.12F * (u + v)) + (edge > 0.8F && u + v < 0 ? 0.08F : 0.0F);
    return base.Scaled(light * rim);
  };
}

Sprite Tile(const std::string& name, const std::string& base) {
  Canvas tile(kTileWidth, kTileHeight);
  // Hard edges reaching half a pixel past the frame's inscribed diamond, so that tiles meet without a gap.
  tile.Fill(Diamond(64, 32, 64.6F, 32.3F), TileShading(Colour::Of(base)), true);
  return {name, std::move(tile), false, false};
}

Sprite Grass() {
  Sprite grass = Tile("grass", "#6fb34a");
  for (const auto& [x, y] : {std::pair{40, 26}, {78, 18}, {86, 40}, {56, 44}, {98, 30}, {30, 34}}) {
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    grass.picture.Fill(Triangle(fx - 3, fy + 3, fx, fy - 4, fx + 3, fy + 3), Colour::Of("#4f8f34"));
  }
  return grass;
}

Sprite Meadow() {
  Sprite meadow = Tile("meadow", "#8cc152");
  int index = 0;
  for (const auto& [x, y] : {std::pair{44, 24}, {70, 16}, {88, 36}, {60, 42}, {36, 34}, {100, 30}, {74, 30}}) {
    const Colour petal = Colour::Of(index++ % 2 == 0 ? "#fff6e0" : "#f6d04d");
    meadow.picture.Fill(Ellipse(static_cast<float>(x), static_cast<float>(y), 2.6F, 2.0F), petal);
  }
  return meadow;
}

/// Stored rotated. A rock sits in its upper left corner, and ripples run down to the right, so that a tile turned
/// the wrong way shows.
Sprite Sand() {
  Sprite sand = Tile("sand", "#e6c98a");
  for (int ripple = 0; ripple < 3; ++ripple) {
    const float y = 28.0F + (8.0F * static_cast<float>(ripple));
    sand.picture.Fill(
        Box(52.0F + (10.0F * static_cast<float>(ripple)), y, 84.0F + (10.0F * static_cast<float>(ripple)), y + 1.6F),
        Colour::Of("#c9a86a"));
  }
  sand.picture.Fill(Ellipse(36, 22, 9, 5), Colour::Of("#8c8478"));
  sand.picture.Fill(Ellipse(34, 20, 5, 2.5F), Colour::Of("#b3ab9e"));
  sand.isRotated = true;
  return sand;
}

Sprite Water() {
  Sprite water = Tile("water", "#4a90c8");
  for (const auto& [x, y] : {std::pair{46, 26}, {78, 22}, {70, 40}, {94, 34}}) {
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    const Shape crest = Ellipse(fx, fy, 8, 3), hollow = Ellipse(fx, fy + 1.6F, 8, 3);
    water.picture.Fill([=](float px, float py) { return crest(px, py) && !hollow(px, py); }, Colour::Of("#b9dcf2"));
  }
  return water;
}

/// A keep with two towers and a banner, on its shadow, with room around it that the sheet trims away.
Sprite Castle() {
  Canvas c(160, 160);
  const Colour stone = Colour::Of("#d9d2c3"), dark = Colour::Of("#a89f8e"), roof = Colour::Of("#c0392b");
  c.Fill(Ellipse(80, 140, 58, 14), kShadow);
  c.Fill(Box(36, 78, 124, 142), stone);
  c.Fill(Box(36, 136, 124, 142), dark);
  for (const float x : {28.0F, 108.0F}) {
    c.Fill(Box(x, 56, x + 24, 142), stone.Scaled(0.94F));
    c.Fill(Triangle(x - 3, 58, x + 12, 30, x + 27, 58), roof);
  }
  for (int merlon = 0; merlon < 5; ++merlon) {
    const float x = 40.0F + (17.0F * static_cast<float>(merlon));
    c.Fill(Box(x, 70, x + 10, 80), stone);
  }
  c.Fill(Box(60, 40, 100, 110), stone.Scaled(1.04F));
  c.Fill(Triangle(56, 42, 80, 10, 104, 42), roof);
  c.Fill(Box(79, 0, 81, 14), kOutline);
  c.Fill(Triangle(81, 1, 98, 5, 81, 9), Colour::Of("#f0be5c"));
  c.Fill(Box(72, 60, 88, 76), Colour::Of("#f2c94c"));
  c.Fill(Box(70, 116, 90, 142), Colour::Of("#5b3a24"));
  c.Fill(Ellipse(80, 116, 10, 8), Colour::Of("#5b3a24"));
  return {"castle", std::move(c)};
}

/// Stored rotated: taller than wide in the sheet, with its roof at the right.
Sprite House() {
  Canvas h(80, 72);
  h.Fill(Ellipse(40, 64, 34, 7), kShadow);
  h.Fill(Box(14, 34, 66, 66), Colour::Of("#f1e6cf"));
  h.Fill(Triangle(6, 38, 40, 8, 74, 38), Colour::Of("#d35d47"));
  h.Fill(Box(52, 12, 60, 28), Colour::Of("#8a6f5c"));
  h.Fill(Box(34, 46, 46, 66), Colour::Of("#7a4e2d"));
  h.Fill(Box(20, 42, 30, 52), Colour::Of("#6fa8dc"));
  h.Fill(Box(50, 42, 60, 52), Colour::Of("#6fa8dc"));
  return {"house", std::move(h), true};
}

Sprite Tree() {
  Canvas t(48, 64);
  t.Fill(Ellipse(24, 58, 14, 4), kShadow);
  t.Fill(Box(21, 40, 27, 58), Colour::Of("#7a5232"));
  t.Fill(Triangle(6, 44, 24, 8, 42, 44), Colour::Of("#2f7d3a"));
  t.Fill(Triangle(10, 30, 24, 2, 38, 30), Colour::Of("#3d9a48"));
  return {"tree", std::move(t)};
}

/// The monster: a horned ogre that crouches in its first pose and roars with its arms up in its second.
Sprite Monster(int pose) {
  Canvas m(96, 96);
  const Colour skin = Colour::Of("#8e5bb5"), belly = Colour::Of("#c9a3e3"), horn = Colour::Of("#f4ead5");
  const bool isRoaring = pose == 2;
  const float top = isRoaring ? 22 : 34, bodyY = isRoaring ? 56 : 62, bodyRy = isRoaring ? 30 : 24;
  m.Fill(Ellipse(48, 88, 30, 6), kShadow);
  m.Fill(Ellipse(34, 84, 9, 6), skin.Scaled(0.8F));
  m.Fill(Ellipse(62, 84, 9, 6), skin.Scaled(0.8F));
  if (isRoaring) {
    m.Fill(Ellipse(16, 30, 7, 16), skin.Scaled(0.9F));
    m.Fill(Ellipse(80, 30, 7, 16), skin.Scaled(0.9F));
  } else {
    m.Fill(Ellipse(14, 68, 7, 14), skin.Scaled(0.9F));
    m.Fill(Ellipse(82, 68, 7, 14), skin.Scaled(0.9F));
  }
  m.Fill(Ellipse(48, bodyY, 30, bodyRy), skin);
  m.Fill(Ellipse(48, bodyY + 8, 18, bodyRy * 0.6F), belly);
  m.Fill(Triangle(30, top + 10, 26, top - 12, 38, top + 4), horn);
  m.Fill(Triangle(66, top + 10, 70, top - 12, 58, top + 4), horn);
  for (const float x : {38.0F, 58.0F}) {
    m.Fill(Ellipse(x, top + 14, 6, 6), Colour::Of("#ffffff"));
    m.Fill(Ellipse(x + 1, top + 15, 3, 3), kOutline);
  }
  if (isRoaring) {
    m.Fill(Ellipse(48, top + 30, 10, 8), Colour::Of("#4a1f3d"));
    m.Fill(Triangle(42, top + 23, 45, top + 29, 48, top + 23), horn);
  } else {
    m.Fill(Box(40, top + 26, 56, top + 28), kOutline);
  }
  return {"monster_" + std::to_string(pose), std::move(m)};
}

}  // namespace

std::vector<Sprite> DrawTiles() {
  std::vector<Sprite> tiles;
  tiles.push_back(Grass());
  tiles.push_back(Meadow());
  tiles.push_back(Sand());
  tiles.push_back(Water());
  return tiles;
}

std::vector<Sprite> DrawFigures() {
  std::vector<Sprite> figures;
  figures.push_back(Castle());
  figures.push_back(House());
  figures.push_back(Tree());
  figures.push_back(Monster(1));
  figures.push_back(Monster(2));
  return figures;
}

}  // namespace motte::mapart
