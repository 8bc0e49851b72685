#pragma once

#include "host/script/LuaFunction.h"
#include "ui/controllers/UIControllerPiece.h"

namespace motte {

/// The scripts' handle of one controller. Selecting through it moves the items but not the controller's own page.
class UIControllerOper : public Object, public PageSelection {
 public:
  explicit UIControllerOper(const PageSelection& controller) : PageSelection(controller) {}

  void Dispose() {
    onSelectedChanged = nullptr;
    itemList = nullptr;
  }

  /// Only held.
  Ref<LuaFunction> onSelectedChanged;
};

}  // namespace motte
