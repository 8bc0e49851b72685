/*
 * Checks that the map's art is written the way the world map reads it. Generated pictures go
 * through mapart::Pack, then come back through TexturePackConfig and CutFrame, so a disagreement
 * between writer and reader shows as a wrong pixel. The other tests compare packed positions,
 * encoded grid bytes and error messages with values worked out by hand.
 */
#include <cmath>

#include "mapart/Atlas.h"
#include "mapart/TileGrid.h"
#include "support/Testing.h"
#include "worldmap/quads/Atlases.h"
#include "worldmap/quads/TexturePackConfig.h"

namespace motte::test {
namespace {

using mapart::Canvas;
using mapart::Colour;
using mapart::Sprite;

/// A picture whose every pixel differs, in an empty border of `margin` pixels.
Canvas Gradient(int width, int height, int margin) {
  Canvas picture(width, height);
  for (int y = margin; y < height - margin; ++y) {
    for (int x = margin; x < width - margin; ++x) {
      // Red follows the column and green the row, so a shifted or turned copy cannot match. Alpha
      // 1 sets these pixels apart from the empty border: Gradient(10, 9, 2) has 6 x 5 of them,
      // from (2, 2).
      picture.at(x, y) = {static_cast<float>(x) / static_cast<float>(width),
                          static_cast<float>(y) / static_cast<float>(height), 0.5F, 1};
    }
  }
  return picture;
}

// Compares the floats exactly, which holds only while packing moves pixels without blending them.
bool operator==(const Colour& a, const Colour& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The sheet and its description are read back as the map's quads read them: every pixel of each sprite's kept part is
// found where the texture coordinates of its quad put it, whether the frame is rotated, trimmed, both or neither.
TEST(MapArt, QuadsCutEachFrameOutAsItWasDrawn) {
  std::vector<Sprite> sprites;
  sprites.push_back({"plain", Gradient(12, 6, 0), false, false});
  sprites.push_back({"trimmed", Gradient(10, 9, 2)});
  sprites.push_back({"rotated", Gradient(7, 5, 0), true, false});
  sprites.push_back({"both", Gradient(11, 8, 1), true});
  const mapart::Atlas atlas = mapart::Pack(sprites, 32, "Sheet.png");
  const TexturePackConfig config(atlas.description.dump());
  ASSERT_EQ(config.TextureWidth(), 32);
  ASSERT_EQ(config.TextureHeight(), atlas.sheet.height());

  for (const Sprite& sprite : sprites) {
    SCOPED_TRACE(sprite.name);
    const Ref<Frame> frame = config.GetFrameInfoByName(sprite.name);
    ASSERT_TRUE(frame);
    const Canvas::Rect kept = sprite.isTrimmed ? sprite.picture.Opaque() : Canvas::Rect{0, 0, 0, 0};
    EXPECT_EQ(frame->rotated, sprite.isRotated);
    EXPECT_EQ(frame->trimmed, sprite.isTrimmed);
    EXPECT_EQ(frame->source_w, sprite.picture.width());
    EXPECT_EQ(frame->source_h, sprite.picture.height());
    if (sprite.isTrimmed) {
      EXPECT_EQ(std::tie(frame->source_x, frame->source_y, frame->w, frame->h),
                std::tie(kept.x, kept.y, kept.w, kept.h));
    }

    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    CutFrame(*frame, config, {}, false, 1, vertices, uvs);
    // Vertex 0 is the top left, 1 the bottom left, 2 the top right and 3 the bottom right.
    const auto uvAt = [&](float s, float t) {
      // Blends between the four corners. A rotated frame's corners carry the turn, so the loop
      // below can count in the picture's own columns and rows.
      const Vector2 top = uvs[0] + ((uvs[2] - uvs[0]) * s), bottom = uvs[1] + ((uvs[3] - uvs[1]) * s);
      return top + ((bottom - top) * t);
    };
    for (int y = 0; y < frame->h; ++y) {
      for (int x = 0; x < frame->w; ++x) {
        // Half a pixel in is the pixel's centre: the first column of a frame at sheet column 2
        // lands near 2.5, so a small rounding error cannot tip the floor into the neighbour.
        const Vector2 uv = uvAt((static_cast<float>(x) + 0.5F) / static_cast<float>(frame->w),
                                (static_cast<float>(y) + 0.5F) / static_cast<float>(frame->h));
        const auto sheetX = static_cast<int>(std::floor(uv.x * 32));
        // Texture coordinates rise from the bottom while sheet rows count from the top, hence 1 -
        // v.
        const auto sheetY = static_cast<int>(std::floor((1 - uv.y) * static_cast<float>(atlas.sheet.height())));
        ASSERT_TRUE(atlas.sheet.at(sheetX, sheetY) == sprite.picture.at(frame->source_x + x, frame->source_y + y))
            << "pixel " << x << ", " << y;
      }
    }
  }
}

TEST(MapArt, PacksTheTallestFirstAndRefusesWhatIsWiderThanTheSheet) {
  std::vector<Sprite> sprites;
  sprites.push_back({"low", Gradient(10, 4, 0), false, false});
  sprites.push_back({"high", Gradient(10, 9, 0), false, false});
  sprites.push_back({"turned", Gradient(12, 10, 0), true, false});  // 10 wide and 12 high in the sheet
  // A width of 26 just holds the first row: 2 clear, 10 for the turned picture, 2 clear, 10 for
  // the high one, 2 clear.
  const mapart::Atlas atlas = mapart::Pack(sprites, 26, "Sheet.png");
  const auto& frames = atlas.description["frames"];
  EXPECT_EQ(frames["turned"]["frame"], (nlohmann::ordered_json{{"x", 2}, {"y", 2}, {"w", 12}, {"h", 10}}));
  EXPECT_EQ(frames["high"]["frame"]["x"], 14);
  EXPECT_EQ(frames["high"]["frame"]["y"], 2);
  EXPECT_EQ(frames["low"]["frame"]["y"], 16);  // on a row of its own, under the 12 rows of the first
  // The last row ends at 16 + 4 = 20, and the sheet is taller than that, at 32.
  EXPECT_EQ(atlas.sheet.height(), 32);
  EXPECT_EQ(atlas.description["meta"]["size"], (nlohmann::ordered_json{{"w", 26}, {"h", 32}}));

  sprites.push_back({"wide", Gradient(30, 2, 0), false, false});
  EXPECT_THROW(mapart::Pack(sprites, 26, "Sheet.png"), std::invalid_argument);
}

TEST(MapArt, EncodesTheGridAsTileIndexesAfterItsSize) {
  const auto grid = mapart::TileGrid::Parse("# the legend\nG grass\nW water\n\nGWG\nWWG\n");
  // Width 3 and height 2 take two bytes each, low byte first, then the tiles follow row by row.
  // The length is given because a plain literal would end at its first zero byte.
  EXPECT_EQ(grid.Encode(), std::string("\x03\x00\x02\x00\x00\x01\x00\x01\x01\x00", 10));
  EXPECT_EQ(grid.Tiles().dump(), R"({"tiles":["grass","water"]})");
}

TEST(MapArt, RefusesABrokenGridAndNamesTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"G grass\n\nGX\n", "line 3 of the grid: the legend has no letter 'X'"},
      {"G grass\n\nGG\nG\n", "line 4 of the grid: the rows differ in length"},
      {"Ggrass\n\nG\n", "line 1 of the grid: a legend line is a letter"},
      {"G grass\nG meadow\n\nG\n", "line 2 of the grid: the letter 'G' is in the legend twice"},
      {"G grass\n", "there are no rows"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { mapart::TileGrid::Parse(text); }, ThrowsMessage<std::invalid_argument>(HasSubstr(message)))
        << text;
  }
}

}  // namespace
}  // namespace motte::test
