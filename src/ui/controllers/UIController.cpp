/*
 * Finds page controllers by name and passes page changes on to their bound items. `PrepareAll`
 * fills the item lists that the other calls rely on; until then a selection reaches just the items
 * already in the list. Handles from `GetController` share those lists but keep a page of their
 * own.
 */
#include "ui/controllers/UIController.h"

#include <fmt/format.h>

#include "host/core/Log.h"
#include "ui/toolkit/widgets/UITree.h"

namespace motte {
namespace {

// Both notify through a copy: the items run scripts, and those may change the list that holds the controller.

void Select(PageSelection& controller, int page) {
  // The copy must be taken before the page is stored: it still holds the old page, so going from 0
  // to 2 tells the items (0, 2). Copied afterwards, it would see no change and tell nobody.
  PageSelection copy = controller;
  controller._selectedIndex = page;
  copy.SetSelectedIndex(page);
}

// The copy's page is set to `kNoPage` first, since `SetSelectedIndex` ignores an unchanged page.
// The items therefore get -1 as the last page.
void Reapply(PageSelection copy) { copy.SetSelectedIndex(std::exchange(copy._selectedIndex, PageSelection::kNoPage)); }

}  // namespace

std::span<UIControllerPiece> UIController::pieces() const {
  return controllerList ? std::span(controllerList->items) : std::span<UIControllerPiece>();
}

UIControllerPiece* UIController::Find(std::string_view keyName) const {
  const auto found = std::ranges::find(pieces(), keyName, &UIControllerPiece::name);
  return found == pieces().end() ? nullptr : &*found;
}

void UIController::SetControllerIndex(std::string_view keyName, int index) {
  if (UIControllerPiece* piece = Find(keyName)) Select(*piece, index);
}

void UIController::RefreshController(std::string_view keyName) {
  if (const UIControllerPiece* piece = Find(keyName)) Reapply(*piece);
}

Ref<UIControllerOper> UIController::GetController(std::string_view keyName) {
  if (!_controllerItems) {
    _controllerItems.emplace();
    // Each handle copies the piece's page as it is now. Later pieces get no handle, as the map is
    // filled once.
    for (const UIControllerPiece& piece : pieces()) (*_controllerItems)[piece.name] = New<UIControllerOper>(piece);
  }
  const auto found = _controllerItems->find(keyName);
  return found == _controllerItems->end() ? nullptr : found->second;
}

void UIController::PrepareAll() {
  for (UIControllerPiece& piece : pieces()) {
    if (!piece.itemList) piece.itemList = New<PageSelection::ItemList>();
    // Emptied in place, not replaced, so that handles made earlier see the newly bound items too.
    piece.itemList->Clear();
  }

  for (const auto& item : sceneObject().GetComponentsInChildren<UIControllerItem>(Inactive::Include)) {
    // Items of another controller further down the tree also turn up in this search.
    if (item->controller.get() != this) continue;
    Log::Info(item->ToString());
    if (const UIControllerPiece* piece = Find(item->controllerName)) {
      piece->itemList->items.push_back(item);
    } else {
      Log::Error(fmt::format("error: item[{}]'s controller name[{}] not found.", UITree::PathOf(item->sceneObject()),
                             item->controllerName));
    }
  }

  // By index, with `pieces()` asked anew each time: applying a page can run scripts that change
  // the list, which would leave a kept span dangling.
  for (size_t index = 0; index < pieces().size(); ++index) Reapply(pieces()[index]);
  Log::Info("Controller Prepared.");
}

void UIController::OnDestroy() {
  if (!_controllerItems) return;
  // Scripts may still hold a handle; without its item list, selecting a page through it moves
  // nothing.
  for (const auto& [name, handle] : *_controllerItems) handle->Dispose();
}

}  // namespace motte
