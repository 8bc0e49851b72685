#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {
class Material;
class Renderer;
}  // namespace motte::inline host

namespace motte {

/// Fades a dead zombie's model out through its material's "_Alpha", by 2 a second of unscaled time, then switches off
/// the object above the component.
class ZombieDeadFade : public Component {
 public:
  /// Starts the fade.
  void Play() { started = true; }

  /// The model that fades.
  Handle<Renderer> zombieModel;
  /// The model's own copy, taken on the first frame.
  Ref<Material> material;
  /// The alpha now: read from the material on the first frame, then lowered.
  float startVal = 1;
  /// Whether it fades.
  bool started = false;

 private:
  static constexpr float kFadePerSecond = 2;

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace motte
