#pragma once

#include "host/render/Renderer.h"

namespace motte {

/// A 2D skinned sprite, as far as the UI meets it: it decides the materials and the sorting order of its object's
/// renderer, and overwrites them in every late frame.
class SkinnedSpriteMesh : public Component {
 public:
  Renderer::Materials sharedMaterials;
  int sortingOrder = 0;

 private:
  void OnLateFrame() override;
};

}  // namespace motte
