#pragma once

#include "host/render/Renderer.h"

namespace motte {

/// A 2D skeletal animation, as far as the UI meets it: in every late frame it hands its object's renderer the materials
/// of the current pose, and says so.
class SkeletonRenderer : public Component {
 public:
  Renderer::Materials materials;
  Signal<> meshAndMaterialsRebuilt;

 private:
  void OnLateFrame() override;
};

}  // namespace motte
