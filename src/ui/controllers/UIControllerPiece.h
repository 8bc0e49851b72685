#pragma once

#include "host/core/List.h"
#include "ui/controllers/UIControllerItem.h"

namespace motte {

/// A selected page, and the items that follow it. Copies have a page of their own, and share the items.
struct PageSelection {
  using ItemList = List<Handle<UIControllerItem>>;
  static constexpr int kNoPage = -1;

  int selectedIndex() const { return _selectedIndex; }
  /// Tells the items, unless the page is the same or below 0.
  void SetSelectedIndex(int value);

  std::string name;
  int _selectedIndex = 0;
  Ref<ItemList> itemList = New<ItemList>();
};

/// One controller of a `UIController`.
struct UIControllerPiece : PageSelection {
  /// The names of the pages.
  std::vector<std::string> desc;
};

}  // namespace motte
