/*
 * Takes a still of the camera's image for a window and copies it to `OutputRT`. Window events
 * drive it: OnWindowComing reuses a still from the stack or requests a capture, RefreshHook then
 * sets the camera hook, and the hook calls Capture with the next image. Capture stores the still
 * under the window's key, by which OnWindowClosed later removes it.
 */
#include "ui/backdrop/ScreenshotsToRT.h"

#include "host/render/Camera.h"
#include "host/scene/SceneObject.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "ui/backdrop/ThroughPass.h"

namespace motte {

void ScreenshotsToRT::OnCreate() {
  EventManager& events = EventManager::instance();
  const EventHandler coming{this, &ScreenshotsToRT::OnWindowComing};
  _readyOpenHandler = events.AddHandler(GameEventType::WINDOW_LIFE_READY_OPEN, coming);
  _closeHandler = events.AddHandler(GameEventType::WINDOW_CLOSE, {this, &ScreenshotsToRT::OnWindowClosed});
  _showHandler = events.AddHandler(GameEventType::WINDOW_SHOW, coming);
}

void ScreenshotsToRT::OnDestroy() {
  EventManager& events = EventManager::instance();
  // The records that AddHandler returned are needed to remove the handlers, each under the event
  // type it was added for.
  events.DelHandler(GameEventType::WINDOW_LIFE_READY_OPEN, _readyOpenHandler);
  events.DelHandler(GameEventType::WINDOW_CLOSE, _closeHandler);
  events.DelHandler(GameEventType::WINDOW_SHOW, _showHandler);
  _textureStack.Clear();
}

void ScreenshotsToRT::OnWindowComing(const Value& /*pSelf*/, std::string_view /*eventType*/, const Values& args) {
  // The flag must be the value true itself; a missing one means no backdrop.
  const bool needsBackdrop = args.size() > 1 && args[1] == Value(true);
  if (!needsBackdrop) return;
  if (const Ref<TextureInfoData> kept = _textureStack.PopToKey(args[0].ToString())) {
    ShowCount = _textureStack.Count();
    return Display(*kept->texture);
  }
  // There is room for one request: a second window before the next image replaces the key of the
  // first.
  _shot = true;
  _shotWinName = args[0].ToString();
  RefreshHook();
}

void ScreenshotsToRT::OnWindowClosed(const Value& /*pSelf*/, std::string_view /*eventType*/, const Values& args) {
  // `OutputRT` is not touched, so it keeps its picture until the next Display.
  if (!args.empty()) _textureStack.RemoveWithKey(args[0].ToString());
  ShowCount = _textureStack.Count();
}

void ScreenshotsToRT::RefreshHook() {
  const Handle<Camera> camera = GetComponent<Camera>();
  if (!camera) return;
  const Camera::ImageHook hook{this, &ScreenshotsToRT::Capture};
  // Removed first in every case, so that repeated calls never leave the hook set twice.
  camera->RemoveImageHook(hook);
  if (_shot && isActiveAndEnabled()) camera->AddImageHook(hook);
}

void ScreenshotsToRT::Capture(RenderTexture& source, RenderTexture& destination) {
  // The request ends first, so that a capture that fails is not tried in every frame.
  _shot = false;
  std::string key = std::exchange(_shotWinName, {});
  RefreshHook();

  const Ref<RenderTexture> still = MakeStill(source);
  Display(*still);
  _textureStack.Add(New<TextureInfoData>(std::move(key), still));
  ShowCount = _textureStack.Count();
  // The hook has to pass the camera's image on, or the destination would not receive it.
  Drawing::CopyImage(source, destination);
}

Ref<RenderTexture> ScreenshotsToRT::MakeStill(RenderTexture& source) const {
  static const ShaderProperty kBlurSize("_BlurSize");
  Ref<RenderTexture> image = RenderTexture::GetTemporary(TextureWidth, TextureHeight);
  Drawing::CopyImage(source, *image);
  for (int i = 0; BlurMaterial && i < BlurCount; ++i) {
    // With a `BlurSize` of 2 and a `BlurCount` of 3, the iterations use 2, 4 and 6.
    BlurMaterial->SetFloat(kBlurSize, static_cast<float>(BlurSize) * static_cast<float>(i + 1));
    image = ThroughPass(image, *BlurMaterial, 0);
    if (BlurMaterial->passCount() > 1) image = ThroughPass(image, *BlurMaterial, 1);
  }

  // The still outlives this call, so it gets a texture of its own and the temporary one goes back.
  // The stack releases it later.
  auto still = New<RenderTexture>(TextureWidth, TextureHeight);
  Drawing::CopyImage(*image, *still);
  RenderTexture::ReleaseTemporary(image);
  return still;
}

void ScreenshotsToRT::Display(RenderTexture& still) const {
  if (OutputRT) Drawing::CopyImage(still, *OutputRT);
}

}  // namespace motte
