#pragma once

#include "host/scene/Component.h"

namespace motte {

/// Holds on to assets, so that they are packed and loaded with its template and stay loaded while it exists.
class ExtendAssetMono : public Component {
 public:
  Values assetList;
  /// The widget toolkit's shaders.
  Values shaderList;
};

}  // namespace motte
