#pragma once

#include "host/render/RenderTexture.h"

namespace motte {

/// The still behind one window.
class TextureInfoData : public Object {
 public:
  TextureInfoData() = default;
  TextureInfoData(std::string key, Ref<RenderTexture> still) : textureName(std::move(key)), texture(std::move(still)) {}

  /// The window's key.
  std::string textureName;
  Ref<RenderTexture> texture;
};

}  // namespace motte
