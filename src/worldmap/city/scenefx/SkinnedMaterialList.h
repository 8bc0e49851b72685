#pragma once

#include <vector>

#include "host/scene/Component.h"

namespace motte::inline host {
class Material;
class Renderer;
}  // namespace motte::inline host

namespace motte {

/// Materials that one slot of its object's renderer may take, as skins.
class SkinnedMaterialList : public Component {
 public:
  /// Puts `materials[listIndex]` into the renderer's material slot `skinIndex`. Throws `Error` for an index out of
  /// range or an object without a renderer.
  void ChangeSkinMaterial(int skinIndex, int listIndex);

  std::vector<Ref<Material>> materials;
  /// The renderer of its object, found when it is made.
  Handle<Renderer> _smr;

 protected:
  void OnCreate() override;
};

}  // namespace motte
