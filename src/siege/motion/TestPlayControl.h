#pragma once

#include "host/scene/Component.h"
#include "siege/motion/ShaderMotionControl.h"
#include "siege/skinning/GPUSkinningPlayerMono.h"

namespace motte {

/// A rig for trying a GPU-skinned model and its shader motions from the keyboard, in a test scene:
///
///     A  stand          S  run, in a random colour          D  attack, and switch lighting on or off
///     E  attack         F  run at `test` speed, then 0.1 faster next time
///     J  the five shader motions in, or out again
///
/// Frame event 1 returns to "stand"; every frame event is logged.
class TestPlayControl : public Component {
 public:
  /// The speed that F gives "run" next.
  float test = 0.1F;
  /// What D writes as "_IsReceiveLight" next time is the opposite.
  bool isReceiveLight = true;
  /// Whether the motions stand as J last moved them in; they start in.
  bool _isMotionIn = true;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  Value GetPropertyValue(ShaderPropertyType type, int propertyId, const std::string& name);
  void OnPropertyChange(ShaderPropertyType type, int propertyId, const std::string& name, Value value);
  void OnAnimEvent(Ref<GPUSkinningPlayer> player, int eventId);
  /// The first key of the rig that went up in this frame, if any.
  void HandleKeys();
  void ToggleMotions();

  Handle<GPUSkinningPlayerMono> _gpuSkinningPlayerMono;
  Handle<ShaderMotionControl> _shaderMotionControl;
};

}  // namespace motte
