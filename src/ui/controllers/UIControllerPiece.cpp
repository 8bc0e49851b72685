#include "ui/controllers/UIControllerPiece.h"

namespace motte {

void PageSelection::SetSelectedIndex(int value) {
  const int last = std::exchange(_selectedIndex, value);
  if (value == last || value < 0 || !itemList) return;
  // A copy, since an item that is shown runs its scripts.
  for (const Handle<UIControllerItem>& item : std::vector(itemList->items)) {
    if (item) item->OnSelectedChanged(last, value);
  }
}

}  // namespace motte
