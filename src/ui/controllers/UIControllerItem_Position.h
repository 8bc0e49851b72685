/*
 * Makes the object's local position a value kept per page; the base class does the storing and the
 * choosing.
 */
#pragma once

#include <optional>

#include "ui/controllers/UIControllerValueItem.h"

namespace motte {

/// The local position.
class UIControllerItem_Position : public UIControllerValueItem<Vector3> {
  std::optional<Vector3> Current() const override;
  void Apply(const Vector3& value) override;
};

}  // namespace motte
