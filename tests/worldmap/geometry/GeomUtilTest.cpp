/*
 * Checks the map's geometry helpers against worked numbers, both by direct calls and through the
 * script binding. Position and cell lookups are tested by fixed cases and then by a round trip
 * over a grid of points, so the two conversions must stay inverse to each other. The remaining
 * tests cover packed cell keys, rotation, triangles, segment crossings and clipping, mostly at the
 * edges where a changed comparison would show.
 */
#include <limits>

#include "support/Script.h"
#include "support/Testing.h"
#include "worldmap/geometry/GeomUtil.h"

namespace motte::test {
namespace {

// World y falls as cell y grows: with cells of 1 by 0.5, cell (3, 5) is centred on (3, -2.5) and
// reaches 1 sideways and 0.5 up and down.
struct CellCase {
  float x, y, cellWidth, cellHeight;
  Vector2 cell;
};

TEST(GeomUtilTest, WorldPositionsFallInTheirDiamonds) {
  const CellCase cases[] = {
      {0.5F, -0.2F, 1, 0.5F, {0, 0}},
      {0.9F, -0.4F, 1, 0.5F, {1, 1}},
      // Left of and above the origin: the floor, not truncation.
      {-0.5F, 0.2F, 1, 0.5F, {0, 0}},
      {-0.9F, 0.4F, 1, 0.5F, {-1, -1}},
      {3.1F, -2.2F, 1, 0.5F, {3, 5}},
      // On the edge between (4, 4) and (3, 5): the tested triangle wins.
      {3.1F, -2.05F, 1, 0.5F, {4, 4}},
      // A zero cell size saturates instead of reaching undefined behaviour.
      {1, -1, 0, 0.5F, {static_cast<float>(std::numeric_limits<int>::max()), 3}},
  };
  for (const CellCase& each : cases) {
    EXPECT_EQ(GeomUtil::WorldPosToCellPos(each.x, each.y, each.cellWidth, each.cellHeight), each.cell)
        << each.x << ", " << each.y;
  }
  // Every cell found has an even sum, and its centre maps back into it.
  for (float x = -3; x < 3; x += 0.37F) {
    for (float y = -3; y < 3; y += 0.29F) {
      const Vector2 cell = GeomUtil::WorldPosToCellPos(x, y, 1, 0.5F);
      // A negative odd sum leaves -1, not 1, so comparing with 0 catches odd cells on both sides
      // of the origin.
      EXPECT_EQ(static_cast<int>(cell.x + cell.y) % 2, 0) << x << ", " << y;
      const Vector2 centre = GeomUtil::CellPosToWorldPos(static_cast<int>(cell.x), static_cast<int>(cell.y), 1, 0.5F);
      // CellPosToWorldPos gives y without the sign that the lookup expects: cell (2, 4) yields y =
      // 2 but lies at -2, hence the negation.
      EXPECT_EQ(GeomUtil::WorldPosToCellPos(centre.x, -centre.y, 1, 0.5F), cell);
    }
  }
}

TEST(GeomUtilTest, KeysPackBothCoordinates) {
  // The key is x shifted up 16 bits, or-ed with y: 3 * 65536 + 5 = 196613, and -2 * 65536 + 7 =
  // -131065. Only y from 0 to 65535 survives the way back.
  Script().Run(R"(
    local function same(v, x, y) return v.x == x and v.y == y end
    expect(GeomUtil.ConvertPointToKey(3, 5), 196613)
    assert(same(GeomUtil.ConvertKeyToPoint(196613), 3, 5))
    expect(GeomUtil.ConvertPointToKey(-2, 7), -131065)
    assert(same(GeomUtil.ConvertKeyToPoint(-131065), -2, 7))
    -- A negative y is not masked: it fills the upper half too.
    expect(GeomUtil.ConvertPointToKey(2, -1), -1)
    assert(same(GeomUtil.ConvertKeyToPoint(-1), -1, 65535))
    assert(same(GeomUtil.ConvertKeyToPoint("12:34"), 12, 34))
    fails("cell key", GeomUtil.ConvertKeyToPoint, "12")
    fails("", GeomUtil.ConvertKeyToPoint, "a:b")
    assert(same(GeomUtil.CellPosToWorldPos(2, 4, 1, 0.5), 2, 2))
    expect(GeomUtil.ConvertPixelLenToMeter(100, 5, 1000), 1)
  )");
}

TEST(GeomUtilTest, RotatesAboutTheVerticalAxis) {
  const Vector3 kept = GeomUtil::rotationPosition({1, 5, 0}, 90);
  // The sine and cosine of 90 degrees are inexact in floating point, so x and z get a tolerance; y
  // is not turned and must match exactly.
  EXPECT_NEAR(kept.x, 0, 1e-6);
  EXPECT_EQ(kept.y, 5);
  EXPECT_NEAR(kept.z, 1, 1e-6);
  EXPECT_EQ(GeomUtil::rotationPosition({1, 5, 0}, 90, true).y, 0);
  EXPECT_TRUE(GeomUtil::CheckPointInTriangle({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {1, 1, 0}));
  EXPECT_FALSE(GeomUtil::CheckPointInTriangle({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {1.1F, 1, 0}));
  // Three corners on one line enclose nothing, so even a point equal to the middle corner is
  // outside.
  EXPECT_FALSE(GeomUtil::CheckPointInTriangle({0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {1, 1, 0}));
}

TEST(GeomUtilTest, SegmentsMeetProperlyOrAtAnEndButNeverCollinear) {
  EXPECT_TRUE(GeomUtil::IsIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}));
  EXPECT_FALSE(GeomUtil::IsIntersect({0, 0}, {2, 0}, {1, 0}, {3, 0}));
  EXPECT_TRUE(GeomUtil::IsIntersect({0, 0}, {1, 1}, {1, 1}, {2, 0}));
  EXPECT_FALSE(GeomUtil::IsIntersect({0, 0}, {1, 1}, {3, 0}, {4, 1}));
  EXPECT_EQ(GeomUtil::GetIntersectPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}), (Vector2{1, 1}));
}

struct ClipCase {
  Vector2 start, end;
  // Empty when the segment misses the rectangle; otherwise two points, in the direction from start
  // to end.
  std::optional<std::vector<Vector2>> part;
};

TEST(GeomUtilTest, ClipsASegmentToTheRectangle) {
  const ClipCase cases[] = {
      {{5, 5}, {15, 5}, {{{5, 5}, {10, 5}}}},
      {{-5, 5}, {15, 5}, {{{0, 5}, {10, 5}}}},
      {{15, 5}, {5, 5}, {{{10, 5}, {5, 5}}}},
      {{-5, 20}, {-1, 30}, std::nullopt},
      {{2, 2}, {8, 8}, {{{2, 2}, {8, 8}}}},
      // Through two corners: each is on two edges, and the part still spans the square.
      {{15, 15}, {-5, -5}, {{{10, 10}, {0, 0}}}},
      // A start on the top edge is a crossing itself; the end becomes the crossing farthest from it.
      {{5, 10}, {5, -5}, {{{5, 10}, {5, 0}}}},
  };
  for (const ClipCase& each : cases) {
    // The corners go round from the top left by way of the top right, with y upwards.
    EXPECT_EQ(GeomUtil::GetCrossRectangleLinePoint({0, 10}, {10, 10}, {10, 0}, {0, 0}, each.start, each.end), each.part)
        << each.start.x << ", " << each.start.y << " to " << each.end.x << ", " << each.end.y;
  }
  Script().Run(R"(
    local part = GeomUtil.GetCrossRectangleLinePoint(Host.Vector2(0, 10), Host.Vector2(10, 10), Host.Vector2(10, 0), Host.Vector2(0, 0),
                                                     Host.Vector2(-5, 5), Host.Vector2(15, 5))
    expect(#part, 2)
    expect(part[2].x, 10)
    expect(GeomUtil.GetCrossRectangleLinePoint(Host.Vector2(0, 10), Host.Vector2(10, 10), Host.Vector2(10, 0), Host.Vector2(0, 0),
                                               Host.Vector2(-5, 20), Host.Vector2(-1, 30)), nil)
  )");
}

}  // namespace
}  // namespace motte::test
