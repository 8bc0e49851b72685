/*
 * Draws an atlas picture, and keeps asking for the atlas's material while that is awaited.
 * `OnEnable` decides whether the sprite has to wait and registers it with the `WebUIAtlasManager`;
 * `OnUpdate` then has the manager check it at intervals. `OnFill` remembers the atlas version it
 * drew from, and `IsFillStale` compares that with the current one to bring about the next fill.
 */
#include "ui/toolkit/widgets/UISprite.h"

#include "host/render/Texture.h"
#include "host/scene/Clock.h"
#include "ui/atlases/WebUIAtlasManager.h"

namespace motte {
namespace {

constexpr int kFramesBetweenChecks = 10;

/// The widget shader takes a negative red for the brightness of a grey picture.
Color VertexColor(Color color) {
  constexpr std::array kBrightness{1.0F, 0.85F, 0.7F, 0.55F};
  const int level = RoundToInt(color.r * 255);
  // The level comes from red alone: (2 / 255, 0, 0) gives a red of -0.7. Opaque black is level 0
  // and so shows the picture at full brightness, not black.
  const bool isGrey = color.g == 0 && color.b == 0 && color.a == 1 && level >= 0 && level < std::ssize(kBrightness);
  return {isGrey ? -kBrightness[level] : color.r, color.g, color.b, 1};
}

}  // namespace

void UISprite::MakePixelPerfect() {
  const Ref<UISpriteData> sprite = GetSprite(_spriteName);
  if (sprite && style() != Style::Sliced) SetDimensions(sprite->width, sprite->height);
}

UIPaint UISprite::OnFill(UIGeometry& geometry) {
  if (!_atlas) return {};
  UIPaint paint = _atlas->paint();
  // Stored before the early returns, so that a sprite that draws nothing while it waits is filled
  // again once the version changes. It is read after `paint`, which may start a load.
  _atlasVersion = _atlas->version();
  if (_spriteName.empty() || _atlas->isWaiting()) return {};

  const Ref<UISpriteData> sprite = GetSprite(_spriteName);
  if (!sprite || !_atlas->CheckMaterial()) {
    _atlas->ReportMissing(_spriteName);
    geometry.push_back(UIQuad::Of(drawingRect(), {0, 0, 1, 1}, kWhite));
    return {.texture = Texture::Placeholder()};
  }
  FillPicture(geometry, {_atlas->UvOf(*sprite), sprite->size(), sprite->border(), VertexColor(color())});
  return paint;
}

void UISprite::OnEnable() {
  UIBasicSprite::OnEnable();
  _checkUI = _atlas && _atlas->isWaiting();
  _checkUI ? WebUIAtlasManager::instance().AddSprite(*this) : WebUIAtlasManager::instance().RemoveSprite(*this);
}

void UISprite::OnUpdate() {
  UIBasicSprite::OnUpdate();
  CheckWebUIHandler();
}

void UISprite::CheckWebUIHandler() {
  if (!_checkUI || Clock::frameCount() - _lastFrame < kFramesBetweenChecks) return;
  _lastFrame = Clock::frameCount();
  WebUIAtlasManager::instance().CheckSprite(*this);
}

void UISprite::OnDisable() {
  // Ends the periodic checks. The next `OnEnable` decides afresh whether to wait.
  _checkUI = false;
  UIBasicSprite::OnDisable();
}

void UISprite::OnDestroy() {
  WebUIAtlasManager::instance().RemoveSprite(*this);
  _atlas = nullptr;
}

}  // namespace motte
