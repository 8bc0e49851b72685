#pragma once

#include <optional>

#include "ui/controllers/UIControllerValueItem.h"

namespace motte {

/// The widget's size, cut to whole units.
class UIControllerItem_Size : public UIControllerValueItem<Vector2> {
  std::optional<Vector2> Current() const override;
  void Apply(const Vector2& value) override;
};

}  // namespace motte
