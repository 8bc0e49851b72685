#pragma once

#include "host/render/RenderTexture.h"
#include "host/scene/Component.h"

namespace motte {

/// On a camera: lets scripts read that camera's latest image.
class CameraSprite : public Component {
 public:
  /// Empty until the camera has drawn. In a headless run, reading it is what has the frame drawn.
  Ref<RenderTexture> source() const;

  /// For the scripts.
  std::string cameraName;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void KeepImage(RenderTexture& image, RenderTexture& destination);

  Ref<RenderTexture> _source;
};

}  // namespace motte
