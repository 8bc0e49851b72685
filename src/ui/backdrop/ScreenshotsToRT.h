#pragma once

#include "host/scene/Component.h"
#include "lib/events/EventData.h"
#include "ui/backdrop/ScreenshotsStack.h"

namespace motte {

inline namespace host {
class Material;
}

/// On a scene's camera: provides the backdrop's picture. When a window that needs one is about to open, or is shown,
/// `OutputRT` gets that window's still: the one it has, or else the camera's next image, shrunk and blurred. The still
/// is kept until the window closes or a lower window's still is wanted again.
class ScreenshotsToRT : public Component {
 public:
  /// The size of a still, in pixels.
  int TextureWidth = 128, TextureHeight = 256;
  /// One or two passes that read "_BlurSize". Without it the still is only shrunk.
  Ref<Material> BlurMaterial;
  /// Each of the `BlurCount` iterations reaches `BlurSize` texels further than the one before.
  int BlurSize = 1;
  int BlurCount = 1;
  /// What the backdrop displays.
  Ref<RenderTexture> OutputRT;
  /// How many stills it holds.
  int ShowCount = 0;

 protected:
  void OnCreate() override;
  void OnEnable() override { RefreshHook(); }
  void OnDisable() override { RefreshHook(); }
  void OnDestroy() override;

 private:
  void OnWindowComing(const Value& pSelf, std::string_view eventType, const Values& args);
  void OnWindowClosed(const Value& pSelf, std::string_view eventType, const Values& args);
  /// The camera's hook is set only while a capture is pending, because a hook makes a headless run draw.
  void RefreshHook();
  void Capture(RenderTexture& source, RenderTexture& destination);
  Ref<RenderTexture> MakeStill(RenderTexture& source) const;
  void Display(RenderTexture& still) const;

  ScreenshotsStack _textureStack;
  Ref<EventData> _readyOpenHandler, _closeHandler, _showHandler;
  /// A capture is pending, for the window of that key.
  bool _shot = false;
  std::string _shotWinName;
};

}  // namespace motte
