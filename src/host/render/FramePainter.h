#pragma once

#include <functional>

#include "host/render/BatchedDraws.h"
#include "host/render/Renderer.h"
#include "host/render/gl/Gpu.h"

namespace motte::inline host {

/// The drawing stage of each frame. It always finds what the cameras see; it touches the graphics device only when a
/// window, an image hook or a capture wants the pixels. Its lists keep their memory from frame to frame.
class FramePainter {
 public:
  static FramePainter& instance() { return Singleton<FramePainter>(); }

  FramePainter();

  void Add(Camera& camera) { _cameras.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(_cameras, &camera); }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  /// The enabled cameras; those of one depth in the order they were enabled.
  const std::vector<Camera*>& CamerasByDepth();

  // These throw `Error` when they are called from a hook of the drawing under way.
  void DrawFrameNow() { PaintFrame(true); }
  void DrawCameraNow(Camera& camera);
  /// Draws the latest frame if that was left out.
  void CatchUp();
  /// The same, if the texture is one that the frame would have drawn into.
  void CatchUpOn(const Texture& texture);

  /// Of the screen's resolution.
  RenderTexture& screen();
  /// Makes the whole screen the target of drawing: the window itself while a frame is drawn straight into it.
  void TargetScreen(bool withDepth);
  void Capture(std::string path) { _captures.push_back(std::move(path)); }

  /// Shows a finished frame: the screen, or null when the frame has been drawn straight into the window. While it is
  /// set, every frame is drawn.
  std::function<void(RenderTexture* screen)> present;
  /// Whether the window shows the screen pixel for pixel, so that a frame may be drawn straight into it.
  std::function<bool()> showsScreenAsIs;
  Signal<> overlay;

 private:
  class Painting;

  void RunStage();
  bool WantsPixels();
  /// Whether this frame may skip the screen's texture: nothing scales it, reads it or draws it through effects.
  bool MayDrawStraight();
  bool TryOpenDevice();
  void PaintFrame(bool withPixels, bool intoWindow = false);
  void PaintCamera(Camera& camera, bool withPixels);
  /// Fills `_seen` and raises the renderers' hooks.
  void Look(Camera& camera);
  void ListItems(const Camera& camera);
  /// A null `target` is the window.
  void DrawItems(const Camera& camera, RenderTexture* target, PixelArea area);
  void DrawThroughHooks(Camera& camera, RenderTexture* target, PixelArea area);
  void CloseGaps();

  std::vector<Camera*> _cameras;
  /// In the order they were enabled. A disabled one leaves a null, so that hooks may change the scene.
  std::vector<Renderer*> _renderers;
  Ref<RenderTexture> _screen;
  std::vector<std::string> _captures;
  bool _isPainting = false;
  /// Whether the frame under way goes straight into the window.
  bool _isIntoWindow = false;
  /// Whether the latest frame has been drawn, and whether `_screen` shows it.
  bool _isDrawn = false, _isScreenDrawn = false;

  // Scratch lists.
  std::vector<Handle<Camera>> _turns;
  /// Places in `_renderers`.
  std::vector<size_t> _seen;
  std::vector<DrawItem> _items;
  BatchedDraws _batches;
  std::vector<Camera::ImageHook> _hooks;
  /// Renderers whose visibility changed.
  std::vector<Handle<Renderer>> _turned;
};

}  // namespace motte::inline host
