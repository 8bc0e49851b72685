#pragma once

#include "host/scene/Component.h"

namespace motte {

/// Gives its object's mesh a unit quad whose texture repeats twice each way, for checking an atlas's wrapping.
class TestScript : public Component {
 protected:
  void OnFirstFrame() override;
};

}  // namespace motte
