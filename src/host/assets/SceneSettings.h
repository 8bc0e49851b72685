#pragma once

#include "host/render/Texture.h"

namespace motte::inline host {

/// What a scene file says besides its objects. Decoding a scene gives it after the roots, when the file says any.
class SceneSettings final : public Object {
 public:
  /// Those of `SceneLightmaps` while the scene is entered.
  std::vector<Ref<Texture>> lightmaps;
};

}  // namespace motte::inline host
