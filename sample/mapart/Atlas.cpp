/*
 * Lays sprites out in rows on one sheet, copies their pixels there and describes each place as
 * JSON. Pack first records the part of each sprite to copy, then sorts, then gives places, and
 * only then knows how high the sheet must be. Copy and Describe read the finished places, so they
 * run last. The Placed records point into the caller's vector and live no longer than the call.
 */
#include "mapart/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace motte::mapart {
namespace {

constexpr int kPadding = 2;

struct Placed {
  const Sprite* sprite;
  Canvas::Rect part;  // of the untrimmed sprite
  int x, y;           // in the sheet
  // A turned part swaps its sides in the sheet: 30 × 50 lies as 50 × 30. The layout must use these
  // two, while Describe reports the unturned size.
  int SheetWidth() const { return sprite->isRotated ? part.h : part.w; }
  int SheetHeight() const { return sprite->isRotated ? part.w : part.h; }
};

int NextPowerOfTwo(int value) {
  int power = 1;
  while (power < value) power *= 2;
  return power;
}

/// Copies the part into the sheet, turned a quarter clockwise when the sprite is rotated: the part's top left corner
/// goes to the top right.
void Copy(const Placed& placed, Canvas& sheet) {
  const Canvas& from = placed.sprite->picture;
  const auto [px, py, w, h] = placed.part;
  for (int y = 0; y < placed.SheetHeight(); ++y) {
    for (int x = 0; x < placed.SheetWidth(); ++x) {
      const bool turned = placed.sprite->isRotated;
      // For a turned part 3 high, x 0 reads its bottom row (py + 2) and x 2 its top row; going
      // down the sheet reads the part from left to right.
      sheet.at(placed.x + x, placed.y + y) = turned ? from.at(px + y, py + h - 1 - x) : from.at(px + x, py + y);
    }
  }
}

nlohmann::ordered_json Describe(const Placed& placed) {
  const Sprite& sprite = *placed.sprite;
  const auto [x, y, w, h] = placed.part;
  return {{"frame", {{"x", placed.x}, {"y", placed.y}, {"w", w}, {"h", h}}},
          {"rotated", sprite.isRotated},
          {"trimmed", w != sprite.picture.width() || h != sprite.picture.height()},
          {"spriteSourceSize", {{"x", x}, {"y", y}, {"w", w}, {"h", h}}},
          {"sourceSize", {{"w", sprite.picture.width()}, {"h", sprite.picture.height()}}}};
}

}  // namespace

Atlas Pack(const std::vector<Sprite>& sprites, int width, const std::string& image) {
  std::vector<Placed> placed;
  for (const Sprite& sprite : sprites) {
    const Canvas::Rect whole{0, 0, sprite.picture.width(), sprite.picture.height()};
    placed.push_back({&sprite, sprite.isTrimmed ? sprite.picture.Opaque() : whole, 0, 0});
  }
  // The tallest first, so that the rows waste little.
  std::ranges::stable_sort(placed, std::greater{}, &Placed::SheetHeight);
  int x = kPadding, y = kPadding, rowHeight = 0;
  for (Placed& next : placed) {
    if (next.SheetWidth() + (2 * kPadding) > width) {
      throw std::invalid_argument(fmt::format("The sprite \"{}\" is wider than the sheet", next.sprite->name));
    }
    // The gap on the right counts too: on a sheet 512 wide with x at 400, a sprite of 110 still
    // fits and one of 111 starts the next row.
    if (x + next.SheetWidth() + kPadding > width) x = kPadding, y += rowHeight + kPadding, rowHeight = 0;
    next.x = x, next.y = y;
    x += next.SheetWidth() + kPadding;
    rowHeight = std::max(rowHeight, next.SheetHeight());
  }

  Atlas atlas{Canvas(width, NextPowerOfTwo(y + rowHeight + kPadding)), {}};
  nlohmann::ordered_json frames = nlohmann::ordered_json::object();
  for (const Placed& each : placed) {
    Copy(each, atlas.sheet);
    // Names must differ, as a second sprite of the same name would replace the first one's entry.
    frames[each.sprite->name] = Describe(each);
  }
  atlas.description = {{"frames", frames},
                       {"meta",
                        {{"image", image},
                         {"format", "RGBA8888"},
                         {"size", {{"w", atlas.sheet.width()}, {"h", atlas.sheet.height()}}},
                         {"scale", "1"}}}};
  return atlas;
}

}  // namespace motte::mapart
