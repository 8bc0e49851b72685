/*
 * Holds what the item kinds share: the test for a chosen page, and the walk that shows each page
 * in turn so that its state can be kept.
 */
#include "ui/controllers/UIControllerItem.h"

#include "ui/controllers/UIControllerPiece.h"

namespace motte {

bool UIControllerItem::IsIndexInChosenList(int index) const {
  return std::ranges::find(chosenIndexs, index) != chosenIndexs.end();
}

void UIControllerItem::WalkPages(const UIControllerPiece& piece, const std::function<void(int)>& onChosen) {
  const int count = static_cast<int>(piece.desc.size());
  for (int last = 0; last < count; ++last) {
    // Three pages give the calls (0, 1), (1, 2), (2, 0), so the walk ends on page 0. Without pages
    // the loop never runs, and nothing is divided by 0.
    const int page = (last + 1) % count;
    OnSelectedChanged(last, page);
    if (onChosen && IsIndexInChosenList(page)) onChosen(page);
  }
}

}  // namespace motte
