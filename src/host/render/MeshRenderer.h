#pragma once

#include "host/render/MeshHolder.h"
#include "host/render/Renderer.h"

namespace motte::inline host {

/// Draws the mesh of its object's `MeshHolder`.
class MeshRenderer final : public Renderer {
 private:
  Mesh* shownMesh() override;
  bool mayMerge() const override { return true; }

  Handle<MeshHolder> _holder;
};

}  // namespace motte::inline host
