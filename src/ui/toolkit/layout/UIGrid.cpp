/*
 * Lays children out on equal cells, either by rounding each child's own position or by filling
 * lines in list order, and leaves their z alone.
 */
#include "ui/toolkit/layout/UIGrid.h"

namespace motte {
namespace {

// With a cell of 200, 290 goes to 200 and 310 to 400. A cell of 0 or less leaves the position as
// it is, which avoids a division by zero.
float Snap(float position, float cell) { return cell > 0 ? std::round(position / cell) * cell : position; }

}  // namespace

void UIGrid::Arrange(const Children& children) {
  if (arrangement == Arrangement::CellSnap) {
    for (const Handle<Transform>& child : children) {
      const Vector3 at = child->localPosition();
      child->SetLocalPosition({Snap(at.x, cellWidth), Snap(at.y, cellHeight), at.z});
    }
    return;
  }
  // Without children `perLine` would be 0, and the divisions by it below would be invalid.
  if (children.empty()) return;

  const int count = static_cast<int>(children.size());
  const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
  const auto positionOf = [this](int place, int line) {
    if (arrangement != Arrangement::Horizontal) std::swap(place, line);
    return Vector2{static_cast<float>(place) * cellWidth, static_cast<float>(-line) * cellHeight};
  };
  const Vector2 offset = UIWidget::OffsetOf(pivot);
  // The pivot works on the span between the first and last cell positions. With five children,
  // three per line and cells of 200, the far corner is (400, -200); an offset of (0.5, 0.5) makes
  // the origin (200, -100), and the first child lands at (-200, 100).
  const Vector2 origin = positionOf(perLine - 1, (count - 1) / perLine) * Vector2{offset.x, 1 - offset.y};
  for (int index = 0; index < count; ++index) {
    const Vector2 at = positionOf(index % perLine, index / perLine) - origin;
    children[index]->SetLocalPosition({at.x, at.y, children[index]->localPosition().z});
  }
}

}  // namespace motte
