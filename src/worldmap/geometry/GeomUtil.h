#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/core/Maths.h"
#include "host/core/Value.h"

namespace motte {

/// The world map's diamond grid, and segments on it. A cell (x, y) has x + y even: cells of a row are two columns
/// apart, and each row is shifted by one column. The diamond of a cell is 2 × `cellWidth` wide and 2 × `cellHeight`
/// high, and its centre lies at (x × `cellWidth`, -y × `cellHeight`): rows run downwards. Stateless.
class GeomUtil {
 public:
  /// The cell whose diamond holds the point, as whole numbers. A point on the edge between two cells goes to the one
  /// whose triangle is tested first. A zero cell size gives a cell at the limits of an integer.
  static Vector2 WorldPosToCellPos(float xPos, float yPos, float cellWidth, float cellHeight);
  /// (cellX × cellWidth, cellY × cellHeight): the row is not negated, which is left to the caller.
  static Vector2 CellPosToWorldPos(int cellX, int cellY, float cellWidth, float cellHeight);

  /// The server's and the cell cache's key: (x << 16) | y, y unmasked. Keys with 0 <= y < 65536 come back whole.
  static int ConvertPointToKey(int xPos, int yPos);
  /// x is the upper half, with its sign; y the lower half, unsigned.
  static Vector2 ConvertKeyToPoint(int key);
  /// From the text form "x:y". Throws `Error` for anything else.
  static Vector2 ConvertKeyToPoint(std::string_view keyStr);

  /// World units for `pixelLen` pixels, under an orthographic camera whose half-height is `cameraSize` on a screen
  /// `cameraPixelHeight` pixels high.
  static float ConvertPixelLenToMeter(float pixelLen, float cameraSize, float cameraPixelHeight);
  /// Whether P lies in the triangle ABC, edges included. A flat triangle holds nothing.
  static bool CheckPointInTriangle(Vector3 A, Vector3 B, Vector3 C, Vector3 P);
  /// Turns the position about the vertical axis by `angle` degrees. A new position starts at height 0.
  static Vector3 rotationPosition(Vector3 pos, float angle, bool createNew);
  static Vector3 rotationPosition(Vector3 pos, float angle) { return rotationPosition(pos, angle, false); }

  /// Whether segment p1-p2 meets segment p3-p4. An end on the other segment meets it; collinear segments never do.
  static bool IsIntersect(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4);
  /// Where the line through p1 and p2 crosses segment p3-p4; p4 when the line passes through p4.
  static Vector2 GetIntersectPoint(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4);
  /// The part of segment startPt-endPt inside the rectangle, start first; none when it misses. The bounds are
  /// inclusive, and y grows upwards. An end outside becomes the crossing farthest from the other end; with both
  /// outside, the part runs from the crossing nearest to the start to the one farthest from it.
  static std::optional<std::vector<Vector2>> GetCrossRectangleLinePoint(Vector2 tl, Vector2 tr, Vector2 br, Vector2 bl,
                                                                        Vector2 startPt, Vector2 endPt);

  /// The cross product of p1 - p0 and p2 - p0.
  static float multiply(Vector2 p1, Vector2 p2, Vector2 p0);
  /// Twice the signed area of the triangle, and its size.
  static float _area(Vector2 p1, Vector2 p2, Vector2 p3);
  static float _fArea(Vector2 p1, Vector2 p2, Vector2 p3);
  /// Whether checkPt lies in the closed box that the two ends span.
  static bool IsOn(Vector2 checkPt, Vector2 endPt, Vector2 startPt);
};

}  // namespace motte
