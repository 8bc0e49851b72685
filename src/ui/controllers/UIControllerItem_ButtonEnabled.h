#pragma once

#include "ui/controllers/UIControllerItem.h"

namespace motte {

/// Its `ExtendButton` is enabled on the chosen pages only.
class UIControllerItem_ButtonEnabled : public UIControllerItem {
 public:
  void OnControllerChanged(const UIControllerPiece& piece) override { WalkPages(piece); }
  void OnSelectedChanged(int last, int value) override;
};

}  // namespace motte
