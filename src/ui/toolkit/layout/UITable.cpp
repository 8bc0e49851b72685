/*
 * Sizes each column and row by its largest child, then places each child inside its cell. A first
 * pass measures the widgets, running sums turn the sizes into cell edges, and a second pass works
 * out positions in a space that starts at the table's bottom left with y upwards. Subtracting the
 * pivot's point then moves the table to the object's origin.
 */
#include "ui/toolkit/layout/UITable.h"

#include "ui/toolkit/widgets/UIMaths.h"

namespace motte {
namespace {

/// The child's widgets as they lie around its position, in the table's units.
Rect BoxOf(const Transform& child, Inactive inactive) {
  const Bounds own = UIMaths::WidgetBounds(child, child, inactive);
  const Vector2 scale = child.localScale().xy();
  const Vector2 size = own.size.xy() * Vector2{std::abs(scale.x), std::abs(scale.y)};
  // A mirrored child flips its centre but keeps a positive size: centre 10, width 100 and scale -1
  // give a left edge of -60.
  const Vector2 corner = own.center.xy() * scale - size / 2;
  return {corner.x, corner.y, size.x, size.y};
}

/// Where each span starts, and at last where they end.
std::vector<float> EdgesOf(const std::vector<float>& spans, float padding) {
  // Spans of 100 and 60 with a padding of 5 give 0, 110 and 180, one edge more than there are
  // spans.
  std::vector<float> edges{0};
  for (const float span : spans) edges.push_back(edges.back() + span + 2 * padding);
  return edges;
}

}  // namespace

void UITable::Arrange(const Children& children) {
  if (children.empty()) return;
  // Capped at the number of children, so that unused columns do not add their padding to the
  // table's width.
  const size_t perRow = columns > 0 ? std::min<size_t>(columns, children.size()) : children.size();
  std::vector<Rect> boxes;
  // The row count rounds up: seven children in rows of three give (7 - 1) / 3 + 1 = 3.
  std::vector<float> widths(perRow), heights((children.size() - 1) / perRow + 1);
  for (size_t index = 0; index < children.size(); ++index) {
    const Rect& box = boxes.emplace_back(BoxOf(*children[index], hideInactive ? Inactive::Skip : Inactive::Include));
    widths[index % perRow] = std::max(widths[index % perRow], box.width);
    heights[index / perRow] = std::max(heights[index / perRow], box.height);
  }

  const std::vector<float> lefts = EdgesOf(widths, padding.x);
  const std::vector<float> rows = EdgesOf(heights, padding.y);
  const Vector2 origin = Vector2{lefts.back(), rows.back()} * UIWidget::OffsetOf(pivot);
  const Vector2 alignment = UIWidget::OffsetOf(cellAlignment);
  for (size_t index = 0; index < children.size(); ++index) {
    const size_t column = index % perRow;
    const size_t row = index / perRow;
    const Rect& box = boxes[index];
    // Downwards, the first row gets the highest cell: row heights of 50 and 30 without padding put
    // the cell bottoms at 30 and 0.
    const Vector2 cell{lefts[column], direction == Direction::Up ? rows[row] : rows.back() - rows[row + 1]};
    const Vector2 room = Vector2{widths[column], heights[row]} - box.size();
    // Subtracting the box's corner turns the place of the widgets' lower left into that of the
    // child's own position, which may lie elsewhere in the box or outside it.
    const Vector2 at = cell + padding + room * alignment - Vector2{box.x, box.y} - origin;
    children[index]->SetLocalPosition({at.x, at.y, children[index]->localPosition().z});
  }
}

}  // namespace motte
