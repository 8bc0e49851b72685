#pragma once

#include <functional>

#include "host/render/BatchedDraws.h"
#include "host/render/Renderer.h"
#include "host/render/gl/Gpu.h"

namespace motte::inline host {

/// The drawing stage of each frame. It always finds what the cameras see; it touches the graphics device only when a
/// window, an image hook or a capture wants the pixels. Its lists keep their memory from frame to frame, and what a
/// camera found, listed in order and planned is kept for the next frame as long as no renderer was enabled, disabled,
/// moved, resized or given other materials, values, layer, order or queue, and the camera itself stood still. A
/// renderer whose mesh changed only its content (texture coordinates, colours) is drawn from the same plan.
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
  /// Called by each frame's drawing once it has culled and ordered the cameras, before it draws anything into the
  /// screen or the window: the window shows its previous frame there, late, so that the driver draws that while this
  /// frame runs its scripts.
  std::function<void()> beforeDrawing;
  Signal<> overlay;

 private:
  class Painting;

  /// What a renderer was when a camera last looked.
  struct Snapshot {
    Mesh* mesh = nullptr;
    uint64_t meshVersion = 0, mergeableParts = 0;
    int parts = 0;
    Bounds bounds;
    int layer = 0, sortingOrder = 0;
    std::optional<int> renderQueue;
    /// Its light map, as the renderer named it and as `SceneLightmaps` had it.
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset;
    uint64_t lightmaps = 0;
    /// Of its property block, once its items were listed.
    uint64_t block = 0;
    /// Its materials, as places in `Listing::materials`.
    uint32_t firstMaterial = 0, materialCount = 0;
    /// Whether its level-of-detail group showed the camera another level.
    bool isHiddenByLevel = false;
    /// Whether the camera sees its layer and level, and whether it saw it where it was.
    bool mayBeSeen = false, isSeen = false;
  };
  /// What a camera found, listed and planned in its latest look.
  struct Listing {
    Handle<Camera> camera;
    Matrix4 viewProjection{{}};
    Vector3 eye, forward;
    int layerMask = 0;
    /// `_renderersVersion` then; 0 when the listing must be made again.
    uint64_t renderers = 0;
    /// `SceneObject::layersVersion` then.
    uint64_t layers = 0;
    /// One for each place in `_renderers`.
    std::vector<Snapshot> snapshots;
    std::vector<std::pair<const Material*, uint64_t>> materials;
    /// Places in `_renderers`.
    std::vector<size_t> seen;
    /// In the order of drawing.
    std::vector<DrawItem> items;
    /// Whether this look found what the last one did, or the same but for renderers that moved; whether `items` are
    /// those of `seen`, and whether they have been planned.
    bool isSame = false, isMoved = false, hasItems = false, isPlanned = false;
    /// Whether a move took a renderer into sight or out of it; whether `items` left out a renderer of `seen` at no
    /// distance from the camera.
    bool isSeenStale = false, hasSkipped = false;
    /// What is known of `items` since they were last drawn.
    BatchedDraws::Known known = BatchedDraws::Known::Nothing;
  };
  /// What has changed of a listing's camera and renderers since it was made.
  enum class Change { Nothing, Places, More };

  void RunStage();
  bool WantsPixels();
  /// Whether this frame may skip the screen's texture: nothing scales it, reads it or draws it through effects.
  bool MayDrawStraight();
  bool TryOpenDevice();
  void PaintFrame(bool withPixels, bool intoWindow = false);
  void PaintCamera(Camera& camera, bool withPixels);
  Listing& ListingOf(Camera& camera);
  /// Brings the listing's `seen` up to date and raises the renderers' hooks.
  void Look(Camera& camera, Listing& listing);
  /// Also brings the bounds of each snapshot up to date where nothing else has changed.
  Change ChangeSince(const Camera& camera, Listing& listing);
  Change ChangeSince(Renderer& renderer, Snapshot& snapshot, const Listing& listing);
  /// Lists the renderers that the camera sees, as their snapshots found them.
  void ListSeen(const Camera& camera, Listing& listing);
  const Snapshot& Record(Renderer& renderer, Snapshot& snapshot, Listing& listing);
  /// Brings the listing's `items` up to date.
  void ListItems(const Camera& camera, Listing& listing);
  /// A null `target` is the window.
  void DrawItems(Camera& camera, Listing& listing, RenderTexture* target, PixelArea area);
  void DrawThroughHooks(Camera& camera, Listing& listing, RenderTexture* target, PixelArea area);
  /// Copies the depth of the camera's view from the target that is set, and gives it to the shaders.
  static void ShareDepth(Camera& camera, PixelArea area);
  void CloseGaps();

  std::vector<Camera*> _cameras;
  /// In the order they were enabled. A disabled one leaves a null, so that hooks may change the scene.
  std::vector<Renderer*> _renderers;
  /// Moves on whenever a renderer is enabled or disabled.
  uint64_t _renderersVersion = 1;
  std::vector<Listing> _listings;
  Ref<RenderTexture> _screen;
  std::vector<std::string> _captures;
  bool _isPainting = false;
  /// Whether the frame under way goes straight into the window.
  bool _isIntoWindow = false;
  /// Whether the latest frame has been drawn, and whether `_screen` shows it.
  bool _isDrawn = false, _isScreenDrawn = false;

  // Scratch lists.
  std::vector<Handle<Camera>> _turns;
  BatchedDraws _batches;
  std::vector<Camera::ImageHook> _hooks;
  /// Renderers whose visibility changed.
  std::vector<Handle<Renderer>> _turned;
};

}  // namespace motte::inline host
