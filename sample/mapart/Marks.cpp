/*
 * Draws three pictures for the march from plain shapes at fixed coordinates. Each function starts
 * with a clear canvas and paints from back to front, so the order of the fills decides what shows.
 * The boxes of the bands and the tower are filled hard, which keeps their edges crisp, while
 * slanted shapes are smoothed.
 */
#include "mapart/Marks.h"

#include <array>
#include <cmath>

namespace motte::mapart {
namespace {

constexpr int kBand = 32;
const Colour kOutline = Colour::Of("#2b2230");

}  // namespace

Canvas DrawMarchBands() {
  // From the top of the picture, which is the end of the texture's second coordinate.
  const std::array<const char*, 4> colours{"#f4f1e8", "#e8553a", "#3d7be0", "#4cc26b"};
  Canvas bands(kBand, 4 * kBand);
  for (size_t band = 0; band < colours.size(); ++band) {
    const Colour colour = Colour::Of(colours[band]);
    const auto top = static_cast<float>(band * kBand);
    const Colour dim{colour.r, colour.g, colour.b, 0.45F};
    bands.Fill(Box(0, top + 6, kBand, top + 26), dim, true);
    // A chevron whose tip is on the middle row, at x 22.
    bands.Fill(
        [=](float x, float y) {
          const float row = y - top;
          if (row < 6 || row > 26) return false;
          // The stroke's right end moves left by 0.8 for each row away from the middle: it covers
          // x 15 to 22 on row 16, and 7 to 14 on rows 6 and 26.
          const float d = x - (22 - (0.8F * std::abs(row - 16)));
          return d >= -7 && d <= 0;
        },
        colour);
  }
  return bands;
}

Canvas DrawBanner() {
  Canvas banner(24, 40);
  banner.Fill(Ellipse(12, 36, 9, 3), Colour::Of("#1c2a1a60"));
  banner.Fill(Box(5, 4, 7.5F, 37), kOutline);
  banner.Fill(Triangle(7.5F, 5, 22, 11, 7.5F, 18), Colour::Of("#e8553a"));
  banner.Fill(Ellipse(12, 11, 2.5F, 2.5F), Colour::Of("#f2c94c"));
  banner.Fill(Ellipse(6.25F, 4, 2.2F, 2.2F), Colour::Of("#f2c94c"));
  return banner;
}

Canvas DrawTower() {
  Canvas tower(64, 128);
  const Colour stone = Colour::Of("#b8ae9c"), dark = Colour::Of("#8d8372"), wood = Colour::Of("#6b4a2e");
  tower.Fill(Box(12, 40, 52, 126), stone, true);
  tower.Fill(Box(12, 40, 20, 126), stone.Scaled(1.08F), true);
  tower.Fill(Box(44, 40, 52, 126), dark, true);
  // Courses of stone, to show where it cracks.
  for (int course = 0; course < 8; ++course) {
    const float y = 50.0F + (10.0F * static_cast<float>(course));
    // A hard fill takes a pixel whose centre is inside, edges included, so a height of 1.5 colours
    // two rows: those with centres at 50.5 and 51.5 for the first course.
    tower.Fill(Box(12, y, 52, y + 1.5F), dark, true);
  }
  tower.Fill(Box(6, 28, 58, 42), stone.Scaled(1.04F), true);
  for (int merlon = 0; merlon < 4; ++merlon) {
    // They start at x 6, 20, 34 and 48, so the last ends at 58, flush with the ledge below.
    const float x = 6.0F + (14.0F * static_cast<float>(merlon));
    tower.Fill(Box(x, 18, x + 10, 30), stone.Scaled(1.04F), true);
  }
  // This opening and the door come after the courses, which would otherwise run across them.
  tower.Fill(Box(28, 58, 36, 74), kOutline, true);
  tower.Fill(Box(26, 104, 38, 126), wood, true);
  tower.Fill(Box(31, 2, 33, 20), kOutline, true);
  tower.Fill(Triangle(33, 3, 48, 7, 33, 12), Colour::Of("#3d7be0"));
  return tower;
}

}  // namespace motte::mapart
