#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {
class MeshRenderer;
}  // namespace motte::inline host

namespace motte {

/// Scrolls the clouds of the resource map: its renderer's own material starts with its main texture offset by 0.2
/// across, and moves it back by 0.2 a second of game time.
class ResouceMapCloudController : public Component {
 public:
  /// Its object's renderer, found at start.
  Handle<MeshRenderer> render;

 protected:
  void OnFirstFrame() override;

 private:
  void OnFrame() override;
};

}  // namespace motte
