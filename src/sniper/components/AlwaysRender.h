#pragma once

#include "host/scene/Component.h"

namespace motte {

/// Makes the mesh of its object so large to the cameras that it is never culled.
class AlwaysRender : public Component {
 public:
  /// Along each axis, about the object's origin.
  static constexpr float kSize = 9999;

 private:
  void OnFirstFrame() override;
};

}  // namespace motte
