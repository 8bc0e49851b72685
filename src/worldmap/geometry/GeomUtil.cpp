/*
 * Converts between world points, diamond cells and packed keys, and cuts segments to a rectangle.
 * Cell lookup rests on the triangle test; the cutting rests on signed areas, which tell on which
 * side of a line a point lies and how far off. The functions keep no state, so they can be called
 * in any order.
 */
#include "worldmap/geometry/GeomUtil.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/core/Error.h"
#include "host/core/Text.h"

namespace motte {
namespace {

/// The single-precision π that the rotation takes.
constexpr float kRotationPi = 3.14159274F;

// Holds only for a rectangle with sides along the axes, with tl above bl and left of tr.
bool Inside(Vector2 p, Vector2 tl, Vector2 tr, Vector2 bl) {
  return tl.x <= p.x && p.x <= tr.x && bl.y <= p.y && p.y <= tl.y;
}

}  // namespace

Vector2 GeomUtil::WorldPosToCellPos(float xPos, float yPos, float cellWidth, float cellHeight) {
  const int c = FloorToInt(xPos / cellWidth);
  // Negated because rows run downwards while world y grows upwards.
  const int e = FloorToInt(-yPos / cellHeight);
  const Vector3 P{xPos, -yPos, 0};
  // The rectangle between columns c, c + 1 and rows e, e + 1 holds two cells, split by a diagonal; A and B are two
  // corners of the triangle of the first.
  const float left = static_cast<float>(c) * cellWidth;
  // Widened before adding 1, which would overflow for a column at the integer limit.
  const float right = static_cast<float>(c + int64_t{1}) * cellWidth;
  const float top = static_cast<float>(e) * cellHeight;
  const float bottom = static_cast<float>(e + int64_t{1}) * cellHeight;
  const Vector3 A{left, top, 0};
  const Vector3 B{right, top, 0};
  const auto cell = [](int64_t x, int64_t y) { return Vector2{static_cast<float>(x), static_cast<float>(y)}; };
  // Cell centres sit on corners with an even sum, so the parity picks the diagonal. For cells of 2
  // by 1, the point (3, -0.2) gives c = 1 and e = 0, an odd sum; it lies in the upper right
  // triangle and belongs to cell (2, 0).
  if ((int64_t{c} + e) % 2 == 0) {
    return CheckPointInTriangle(A, B, {left, bottom, 0}, P) ? cell(c, e) : cell(c + int64_t{1}, e + int64_t{1});
  }
  return CheckPointInTriangle(A, B, {right, bottom, 0}, P) ? cell(c + int64_t{1}, e) : cell(c, e + int64_t{1});
}

Vector2 GeomUtil::CellPosToWorldPos(int cellX, int cellY, float cellWidth, float cellHeight) {
  return {static_cast<float>(cellX) * cellWidth, static_cast<float>(cellY) * cellHeight};
}

// x fills the upper 16 bits and y the lower: (2, 3) becomes 2 × 65536 + 3 = 131075.
int GeomUtil::ConvertPointToKey(int xPos, int yPos) {
  // The shift is done unsigned, so that a negative x is defined; the result is the same two's-complement bits.
  return static_cast<int>((static_cast<uint32_t>(xPos) << 16U) | static_cast<uint32_t>(yPos));
}

Vector2 GeomUtil::ConvertKeyToPoint(int key) {
  // The signed shift brings a negative x back: -65531 gives (-1, 5).
  return {static_cast<float>(key >> 16), static_cast<float>(key & 0xFFFF)};
}

Vector2 GeomUtil::ConvertKeyToPoint(std::string_view keyStr) {
  const std::vector<std::string> parts = Text::Split(keyStr, ":");
  if (parts.size() < 2) throw Error(fmt::format("\"{}\" is no cell key", keyStr));
  return {static_cast<float>(NumberText::ToInt32(parts[0])), static_cast<float>(NumberText::ToInt32(parts[1]))};
}

float GeomUtil::ConvertPixelLenToMeter(float pixelLen, float cameraSize, float cameraPixelHeight) {
  // Twice the half-height is the world height of the view: 100 pixels at size 5 on 1000 pixels
  // make 1 unit.
  return pixelLen / (cameraPixelHeight / (cameraSize + cameraSize));
}

// Solves P = A + u × AC + v × AB; P is inside when u and v are not negative and add up to at most
// 1. For A (0, 0), B (4, 0), C (0, 2) and P (1, 1), u is 0.5 and v is 0.25.
bool GeomUtil::CheckPointInTriangle(Vector3 A, Vector3 B, Vector3 C, Vector3 P) {
  const Vector3 ac = C - A;
  const Vector3 ab = B - A;
  const Vector3 ap = P - A;
  const float cc = Dot(ac, ac);
  const float cb = Dot(ac, ab);
  const float cp = Dot(ac, ap);
  const float bb = Dot(ab, ab);
  const float bp = Dot(ab, ap);
  const float denominator = cc * bb - cb * cb;
  // Zero when the corners lie on one line, and it is divided by next.
  if (denominator == 0) return false;
  const float inv = 1 / denominator;
  const float u = (bb * cp - cb * bp) * inv;
  if (u < 0 || u > 1) return false;
  const float v = (cc * bp - cb * cp) * inv;
  if (v < 0 || v > 1) return false;
  return u + v <= 1;
}

Vector3 GeomUtil::rotationPosition(Vector3 pos, float angle, bool createNew) {
  const float r = angle * kRotationPi / 180;
  // A positive angle turns +x towards +z: 90 degrees take (1, 0, 0) to about (0, 0, 1).
  const float x = std::cos(r) * pos.x - std::sin(r) * pos.z;
  const float z = std::sin(r) * pos.x + std::cos(r) * pos.z;
  return {x, createNew ? 0 : pos.y, z};
}

float GeomUtil::multiply(Vector2 p1, Vector2 p2, Vector2 p0) {
  return (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
}

float GeomUtil::_area(Vector2 p1, Vector2 p2, Vector2 p3) {
  return (p2.x - p1.x) * (p3.y - p1.y) - (p2.y - p1.y) * (p3.x - p1.x);
}

float GeomUtil::_fArea(Vector2 p1, Vector2 p2, Vector2 p3) { return std::abs(_area(p1, p2, p3)); }

// A box test alone, so it settles whether a point is on the segment only once the point is known
// to be on its line, as in IsIntersect.
bool GeomUtil::IsOn(Vector2 checkPt, Vector2 endPt, Vector2 startPt) {
  return std::min(startPt.x, endPt.x) <= checkPt.x && checkPt.x <= std::max(startPt.x, endPt.x) &&
         std::min(startPt.y, endPt.y) <= checkPt.y && checkPt.y <= std::max(startPt.y, endPt.y);
}

bool GeomUtil::IsIntersect(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
  // a and b tell the sides of p2 and p1 from line p3-p4; c and d those of p4 and p3 from line
  // p1-p2.
  const float a = multiply(p2, p4, p3);
  const float b = multiply(p1, p4, p3);
  const float c = multiply(p4, p2, p1);
  const float d = multiply(p3, p2, p1);
  // Both ends on the other line means collinear segments; a segment of zero length also ends up
  // here.
  if ((a == 0 && b == 0) || (c == 0 && d == 0)) return false;
  // Opposite signs on both lines mean a true crossing; what is left is an end touching the other
  // segment.
  if (a * b < 0 && c * d < 0) return true;
  return (b == 0 && IsOn(p1, p4, p3)) || (a == 0 && IsOn(p2, p4, p3)) || (d == 0 && IsOn(p3, p2, p1)) ||
         (c == 0 && IsOn(p4, p2, p1));
}

// Splits p3-p4 by the distances of its ends from line p1-p2. The areas are unsigned, so the result
// is a crossing only if the ends are not on the same side. With p1 (0, 0), p2 (4, 0), p3 (1, 1)
// and p4 (1, -3), k is 4 / 12 and the point is (1, 0).
Vector2 GeomUtil::GetIntersectPoint(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
  const float s1 = _fArea(p1, p2, p3);
  const float s2 = _fArea(p1, p2, p4);
  if (s2 == 0) return p4;
  const float k = s1 / s2;
  return {(p3.x + k * p4.x) / (k + 1), (p3.y + k * p4.y) / (k + 1)};
}

std::optional<std::vector<Vector2>> GeomUtil::GetCrossRectangleLinePoint(Vector2 tl, Vector2 tr, Vector2 br, Vector2 bl,
                                                                         Vector2 startPt, Vector2 endPt) {
  const bool startInside = Inside(startPt, tl, tr, bl);
  const bool endInside = Inside(endPt, tl, tr, bl);
  if (startInside && endInside) return std::vector{startPt, endPt};

  std::vector<Vector2> crossings;
  for (const auto& [from, to] : {std::pair{tl, tr}, std::pair{tr, br}, std::pair{bl, br}, std::pair{tl, bl}}) {
    if (IsIntersect(startPt, endPt, from, to)) crossings.push_back(GetIntersectPoint(startPt, endPt, from, to));
  }
  if (crossings.empty()) return std::nullopt;

  // A corner is on two edges, and an end on an edge is a crossing itself: the part is bounded by the crossings that
  // lie farthest apart along the segment.
  const auto farthestFrom = [&](Vector2 point) {
    return *std::ranges::max_element(crossings, {}, [&](Vector2 each) { return Distance(each, point); });
  };
  // In a square from 0 to 4, a segment from (2, 2) to (6, 2) yields (2, 2) and (4, 2).
  if (startInside) return std::vector{startPt, farthestFrom(startPt)};
  if (endInside) return std::vector{farthestFrom(endPt), endPt};
  const Vector2 nearest =
      *std::ranges::min_element(crossings, {}, [&](Vector2 each) { return Distance(each, startPt); });
  // A segment that only touches a corner yields that point twice.
  return std::vector{nearest, farthestFrom(startPt)};
}

}  // namespace motte
