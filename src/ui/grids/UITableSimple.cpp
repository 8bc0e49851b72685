/*
 * Lines children up by listed sizes instead of measuring them.
 */
#include "ui/grids/UITableSimple.h"

namespace motte {

void UITableSimple::Reposition() {
  if (sizeList) UILayout::Reposition();
}

void UITableSimple::Arrange(const Children& children) {
  // A script's comparison may have taken the sizes away.
  if (children.empty() || !sizeList) return;
  totalSize = 0;
  float position = 0;
  // The shorter of the two lists sets the end. Sizes 100 and 50 with a `Tag` of 10 give positions
  // 0 and 110, and a `totalSize` of 150.
  for (size_t index = 0; index < std::min(children.size(), sizeList->size()); ++index) {
    const float z = children[index]->localPosition().z;
    children[index]->SetLocalPosition(arrangement == Arrangement::Horizontal ? Vector3{position, 0, z}
                                                                             : Vector3{0, -position, z});
    totalSize += (*sizeList)[index];
    position += (*sizeList)[index] + Tag;
  }
}

}  // namespace motte
