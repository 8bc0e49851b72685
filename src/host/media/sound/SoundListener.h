#pragma once

#include <vector>

#include "host/core/Handle.h"
#include "host/scene/Component.h"

namespace motte::inline host {

/// Put on a scene object, usually the camera, it is where the player hears the placed sounds from (`SoundEmitter`):
/// each frame they are heard from its object's position, with its right on the right speaker. Of several that are
/// enabled, the one enabled last counts. With none enabled, placed sounds play on in silence; sounds that are not
/// placed are heard as ever. The volume and the pause of `AudioListener` apply to all of them.
class SoundListener final : public Component {
 public:
  /// The one that counts; empty when none is enabled.
  static Handle<SoundListener> current();
  /// Every listener on an active object, enabled or not, in the order of the scene's tree.
  static std::vector<Handle<SoundListener>> all();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace motte::inline host
