#pragma once

#include <optional>
#include <string>

#include "ui/controllers/UIControllerValueItem.h"

namespace motte {

/// The name of the sprite's picture.
class UIControllerItem_SpriteName : public UIControllerValueItem<std::string> {
  std::optional<std::string> Current() const override;
  void Apply(const std::string& value) override;
};

}  // namespace motte
