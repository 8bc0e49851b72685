#pragma once

#include <optional>
#include <string>

#include "ui/controllers/UIControllerValueItem.h"

namespace motte {

/// The key of the `XUILocalize`.
class UIControllerItem_XUILocalizeKeyName : public UIControllerValueItem<std::string> {
  std::optional<std::string> Current() const override;
  void Apply(const std::string& value) override;
};

}  // namespace motte
