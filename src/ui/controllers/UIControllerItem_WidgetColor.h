/*
 * Makes a widget's colour a value kept per page, with the base class holding the list of colours.
 */
#pragma once

#include <optional>

#include "ui/controllers/UIControllerValueItem.h"

namespace motte {

/// The widget's colour.
class UIControllerItem_WidgetColor : public UIControllerValueItem<Color> {
  std::optional<Color> Current() const override;
  void Apply(const Color& value) override;
};

}  // namespace motte
