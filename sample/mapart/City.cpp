#include "mapart/City.h"

#include <array>

namespace motte::mapart {
namespace {

const Colour kShadow = Colour::Of("#1c2a1a60");

/// A faint chequer of tufts, the same for the same point, so that a wide field does not look flat.
Paint Field(Colour base, float cell) {
  return [=](float x, float y) {
    const int i = static_cast<int>(x / cell), j = static_cast<int>(y / cell);
    const float tone = 0.97F + (0.02F * static_cast<float>(((i * 7) + (j * 13)) % 3));
    return base.Scaled(tone);
  };
}

/// A townsperson in one pose: `stride` spreads the legs, `arm` raises the right arm, `sitting` folds the legs.
Sprite Person(const std::string& name, float stride, bool arm, bool sitting = false) {
  Canvas p(24, 32);
  const Colour skin = Colour::Of("#f1c27d"), shirt = Colour::Of("#3d7be0"), legs = Colour::Of("#5b3a24");
  p.Fill(Ellipse(12, 30, 7, 2), kShadow);
  if (sitting) {
    p.Fill(Box(7, 22, 17, 27), legs);
  } else {
    p.Fill(Triangle(10 - stride, 30, 11, 20, 13 - stride, 30), legs);
    p.Fill(Triangle(11 + stride, 30, 13, 20, 14 + stride, 30), legs);
  }
  const float top = sitting ? 14 : 11;
  p.Fill(Box(8, top, 16, top + 10), shirt);
  p.Fill(Ellipse(12, top - 4, 4, 4), skin);
  p.Fill(Box(8, top - 8, 16, top - 6), Colour::Of("#7a4e2d"));
  if (arm) {
    p.Fill(Box(16, top - 7, 18.5F, top + 2), shirt);
    p.Fill(Ellipse(17.25F, top - 8, 1.6F, 1.6F), skin);
  } else {
    p.Fill(Box(16, top + 1, 18, top + 9), shirt);
  }
  return {name, std::move(p), false, false};
}

}  // namespace

Canvas DrawCityGround() {
  // Laid out in pixels of 16 a unit, drawn at 32.
  constexpr float k = 2;
  Canvas g(768 * k, 512 * k);
  g.Fill(Box(0, 0, 768 * k, 512 * k), Field(Colour::Of("#78b856"), 6 * k), true);
  const Paint road = Field(Colour::Of("#d8c08a"), 3 * k);
  // The roads run through the middle of the ground, where the market is.
  g.Fill(Box(0, 244 * k, 768 * k, 268 * k), road, true);
  g.Fill(Box(372 * k, 0, 396 * k, 512 * k), road, true);
  g.Fill(Ellipse(384 * k, 256 * k, 44 * k, 30 * k), road);
  g.Fill(Ellipse(384 * k, 256 * k, 10 * k, 10 * k), Colour::Of("#9fa4ad"));
  // The pond, with a rim of sand.
  g.Fill(Ellipse(624 * k, 196 * k, 70 * k, 40 * k), Colour::Of("#e6c98a"));
  g.Fill(Ellipse(624 * k, 196 * k, 62 * k, 34 * k), Colour::Of("#3f86c6"));
  g.Fill(Ellipse(612 * k, 188 * k, 30 * k, 12 * k), Colour::Of("#5a9fd8"));
  // Fields to the west, in rows.
  for (int row = 0; row < 5; ++row) {
    const float y = (320.0F + (22.0F * static_cast<float>(row))) * k;
    g.Fill(Box(120 * k, y, 300 * k, y + (14 * k)), Colour::Of(row % 2 == 0 ? "#c9b458" : "#a8c257"), true);
  }
  return g;
}

std::vector<Sprite> DrawCityFigures() {
  std::vector<Sprite> figures;
  for (Sprite& figure : DrawFigures()) {
    if (figure.name.starts_with("monster")) continue;
    figure.isRotated = false;
    figure.isTrimmed = false;
    figures.push_back(std::move(figure));
  }
  figures.push_back(Person("idle", 0, false));
  figures.push_back(Person("walk_1", 3, false));
  figures.push_back(Person("walk_2", -3, false));
  figures.push_back(Person("wave", 0, true));
  figures.push_back(Person("sit", 0, false, true));
  Canvas blood(16, 8);
  blood.Fill(Ellipse(8, 4, 7, 3), Colour::Of("#a01818d0"));
  figures.push_back({"blood", std::move(blood), false, false});
  Canvas fire(24, 32);
  fire.Fill(Triangle(2, 30, 12, 2, 22, 30), Colour::Of("#e8553a"));
  fire.Fill(Triangle(6, 30, 12, 12, 18, 30), Colour::Of("#f2c94c"));
  figures.push_back({"fire", std::move(fire), false, false});
  return figures;
}

Canvas DrawClouds() {
  Canvas c(256, 128);
  // Whole clouds only, away from the sides, so that the band joins itself without a seam.
  for (const auto& [x, y, rx, ry] : {std::array{40.0F, 40.0F, 30.0F, 14.0F},
                                     {70, 34, 22, 16},
                                     {150, 86, 40, 16},
                                     {186, 78, 24, 18},
                                     {120, 36, 16, 9},
                                     {220, 30, 20, 10}}) {
    c.Fill(Ellipse(x, y, rx, ry), Colour::Of("#ffffffc0"));
  }
  return c;
}

Canvas DrawResourceLand() {
  Canvas land(512, 256);
  land.Fill(Box(0, 0, 512, 256), Field(Colour::Of("#8cc152"), 8), true);
  land.Fill(Ellipse(256, 128, 70, 40), Colour::Of("#a89f8e"));
  land.Fill(Ellipse(250, 120, 40, 20), Colour::Of("#c9bca4"));
  for (int tree = 0; tree < 12; ++tree) {
    const float x = 30.0F + (40.0F * static_cast<float>(tree));
    const float y = tree % 2 == 0 ? 40.0F : 210.0F;
    land.Fill(Triangle(x - 12, y + 14, x, y - 16, x + 12, y + 14), Colour::Of("#2f7d3a"));
  }
  land.Fill(Box(0, 124, 512, 132), Colour::Of("#d8c08a"), true);
  return land;
}

}  // namespace motte::mapart
