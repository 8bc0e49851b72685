#pragma once

#include "host/core/Value.h"
#include "host/scene/Component.h"
#include "siege/motion/ShaderPropertyType.h"

namespace motte::inline host {
class MeshRenderer;
}  // namespace motte::inline host

namespace motte {

class ShaderMotionControl;

/// A wall whose `ShaderMotionControl`, on the same object, moves colours and floats of the wall's own material: a
/// change shows on this wall only, even where walls share a material.
class SiegeWallBehavior : public Component {
 public:
  /// Writes a colour or a float into the wall's own material.
  void OnShaderMotionChange(ShaderPropertyType protertyType, int protertyId, const std::string& protertyName,
                            Value shaderValue);
  /// The float of that id in the wall's own material, for a property of either type.
  Value OnGetProtertyValue(ShaderPropertyType protertyType, int protertyId, const std::string& protertyName);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Handle<ShaderMotionControl> _shaderMotionControl;
  Handle<MeshRenderer> _render;
};

}  // namespace motte
