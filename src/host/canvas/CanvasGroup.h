#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {

/// Settings for everything of a canvas at and below its object; those of groups above multiply in.
class CanvasGroup final : public Component {
 public:
  /// Multiplies the opacity of what is drawn below, from 0 to 1.
  float alpha = 1;
  /// Whether buttons and drop-downs below take the pointer.
  bool interactable = true;
  /// Whether what is drawn below can be hit by the pointer at all; when it cannot, the pointer passes on to what lies
  /// beneath.
  bool blocksRaycasts = true;
};

}  // namespace motte::inline host
