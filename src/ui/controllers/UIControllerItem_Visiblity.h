#pragma once

#include "ui/controllers/UIControllerItem.h"

namespace motte {

/// It is active on the chosen pages only.
class UIControllerItem_Visiblity : public UIControllerItem {
 public:
  void OnControllerChanged(const UIControllerPiece& piece) override { WalkPages(piece); }
  void OnSelectedChanged(int last, int value) override;
};

}  // namespace motte
