/*
 * Draws the cameras in the frame loop's draw stage, or at once on request. For each camera it
 * compares the scene with what that camera's listing recorded, culls again where needed and raises
 * the renderers' hooks; if pixels are wanted, it then brings the sorted draw items up to date and
 * hands them to the batches, with word of how much of their last plan still holds. Listings name
 * renderers by their place in one shared vector, so places are renumbered only as a drawing
 * starts, and a second drawing cannot start inside the first.
 */
#include "host/render/FramePainter.h"

#include <cstdint>
#include <utility>

#include "host/core/Log.h"
#include "host/core/LogOnce.h"
#include "host/render/CullingGroup.h"
#include "host/render/Display.h"
#include "host/render/Frustum.h"
#include "host/render/SceneLighting.h"
#include "host/render/SceneLightmaps.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

PixelArea AreaOf(const Camera& camera) {
  const Rect area = camera.pixelRect();
  return {RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width), RoundToInt(area.height)};
}

/// A texture of that size: the one in `slot` if it fits, else a new one that takes its place.
template <class T>
T& Fit(Ref<T>& slot, int width, int height) {
  // A slot may still refer to a texture that has been destroyed, so a matching size is not enough.
  const bool fits = slot && slot->width() == width && slot->height() == height && !slot->isDestroyed();
  if (!fits) slot = New<T>(width, height);
  return *slot;
}

const ShaderProperty& DepthTextureProperty() {
  static const ShaderProperty property("_CameraDepthTexture");
  return property;
}

const ShaderProperty& DepthRangeProperty() {
  static const ShaderProperty property("_CameraDepthRange");
  return property;
}

/// Asks for the memory of the `kSize` bytes from `start` on, a cache line at a time, without waiting for it.
template <size_t kSize>
void AskForLines(const void* start) {
  // Clearing the low bits rounds the address down to the start of its line, which needs a line
  // size that is a power of two.
  constexpr uintptr_t kLine = 64;
  const uintptr_t first = reinterpret_cast<uintptr_t>(start) & ~(kLine - 1);
  // As many as the bytes may reach into, wherever they start in their first line.
  [first]<size_t... kLines>(std::index_sequence<kLines...>) {
    (__builtin_prefetch(reinterpret_cast<const void*>(first + kLines * kLine)), ...);
  }(std::make_index_sequence<(kSize + kLine - 2) / kLine + 1>());
}

bool WantsDepth(const Camera& camera) { return HasFlag(camera.depthTextureMode, DepthTextureMode::Depth); }

/// Puts the globals that a camera's depth sets back as they were.
class DepthGlobalsKept {
 public:
  DepthGlobalsKept() : _texture(Kept(DepthTextureProperty())), _range(Kept(DepthRangeProperty())) {}
  DepthGlobalsKept(const DepthGlobalsKept&) = delete;
  DepthGlobalsKept& operator=(const DepthGlobalsKept&) = delete;
  // Runs also when the camera's drawing throws, so the next camera does not find this one's depth.
  ~DepthGlobalsKept() {
    Shader::globals().SetContent(DepthTextureProperty(), std::move(_texture));
    Shader::globals().SetContent(DepthRangeProperty(), std::move(_range));
  }

 private:
  // Copies the content, because the drawing goes on to set the same global. An empty result stands
  // for a global that was not found.
  static std::optional<ShaderValues::Content> Kept(ShaderProperty property) {
    const ShaderValues::Content* content = Shader::globals().Find(property);
    return content ? std::optional(*content) : std::nullopt;
  }

  std::optional<ShaderValues::Content> _texture, _range;
};

}  // namespace

/// Marks a drawing as under way.
class FramePainter::Painting {
 public:
  Painting(FramePainter& painter, bool withPixels) : _painter(painter) {
    // When this throws, the destructor does not run, so the marks of the outer drawing stay as
    // they are.
    if (painter._isPainting) throw Error("A camera cannot draw while a drawing is under way");
    // Opened before the mark is set, so a device that fails to open does not leave a drawing
    // marked as under way.
    if (withPixels) Gpu::Open();
    painter._isPainting = true;
    // The one moment when places may change: nested drawings have been refused above, so no loop
    // over places is running.
    painter.CloseGaps();
    // After the mark: reading the skybox may want a drawing of its own.
    if (withPixels) SceneLighting::Apply();
  }
  // Both marks end with the drawing, so code that runs after it and needs to know where the frame
  // went must have kept that itself, as RunStage does.
  ~Painting() { _painter._isPainting = _painter._isIntoWindow = false; }

 private:
  FramePainter& _painter;
};

FramePainter::FramePainter() {
  // The callback holds a bare pointer to the painter, which must live as long as the frame loop
  // may call it.
  FrameLoop::Add(FrameLoop::Stage::Draw, [this] { RunStage(); });
}

void FramePainter::Add(Renderer& renderer) {
  // The renderer keeps its own place, so Remove needs no search. The new version makes every
  // listing look at the whole scene again.
  renderer._place = _renderers.size();
  _renderers.push_back(&renderer);
  ++_renderersVersion;
}

void FramePainter::Remove(Renderer& renderer) {
  _renderers[renderer._place] = nullptr;
  ++_renderersVersion;
  // Cleared here because the pass at the end of a frame no longer reaches this renderer.
  renderer._isVisible = renderer._wasSeen = false;
}

void FramePainter::CloseGaps() {
  // The others keep their order: A, null, C becomes A, C, and the place of C goes from 2 to 1.
  if (std::erase(_renderers, nullptr) == 0) return;
  for (size_t place = 0; place < _renderers.size(); ++place) _renderers[place]->_place = place;
  // The listings hold places.
  ++_renderersVersion;
}

const std::vector<Camera*>& FramePainter::CamerasByDepth() {
  // An insertion sort: it is stable, allocates nothing, and the list is nearly always in order.
  for (size_t next = 1; next < _cameras.size(); ++next) {
    // Strictly less, so cameras of equal depth are not swapped: depths 1, 0, 0 become 0, 0, 1 with
    // the two zeros in the order they had.
    for (size_t i = next; i > 0 && _cameras[i]->depth < _cameras[i - 1]->depth; --i) {
      std::swap(_cameras[i], _cameras[i - 1]);
    }
  }
  return _cameras;
}

RenderTexture& FramePainter::screen() {
  if (!_screen || _screen->width() != Screen::width() || _screen->height() != Screen::height()) {
    // The texture about to be made does not hold the latest frame. Dropping both marks lets a
    // later catch-up draw it again.
    _isDrawn = _isScreenDrawn = false;
  }
  return Fit(_screen, Screen::width(), Screen::height());
}

void FramePainter::TargetScreen(bool withDepth) {
  Gpu::SetTarget(_isIntoWindow ? nullptr : &screen(), {0, 0, Screen::width(), Screen::height()}, withDepth);
}

void FramePainter::DrawCameraNow(Camera& camera) {
  // The marks of the latest frame stay as they are. Renderers seen here keep their mark until the
  // next whole frame collects it, so they count as visible in that one.
  const Painting painting(*this, true);
  PaintCamera(camera, true);
}

void FramePainter::CatchUp() {
  // Does nothing while a drawing is under way, where PaintFrame would throw.
  if (!_isDrawn && !_isPainting) PaintFrame(true);
}

void FramePainter::CatchUpOn(const Texture& texture) {
  const auto isIt = [&](const Ref<RenderTexture>& each) { return each.get() == &texture; };
  const auto drawsIntoIt = [&](const Camera* camera) {
    return isIt(camera->targetTexture) || std::ranges::any_of(camera->_images, isIt);
  };
  if (isIt(_screen)) {
    // Left out as well when the latest frame went straight into the window.
    if (!_isScreenDrawn && !_isPainting) PaintFrame(true);
  } else if (std::ranges::any_of(_cameras, drawsIntoIt)) {
    // Cameras with a texture of their own draw into it even when the screen is skipped, so it is
    // enough that the frame was drawn at all.
    CatchUp();
  }
}

void FramePainter::RunStage() {
  RenderTexture::TrimTemporaries();
  if (Gpu::isOpen()) GlName::DeleteDropped();
  const bool withPixels = WantsPixels() && TryOpenDevice();
  // Settled before painting and kept in a local, since the mark in the painter is gone by the time
  // the frame is presented.
  const bool intoWindow = withPixels && MayDrawStraight();
  PaintFrame(withPixels, intoWindow);
  // The list is emptied before the first save, so a capture asked for during the saving waits for
  // the next frame, and one that fails does not hold up the rest.
  for (const std::string& path : std::exchange(_captures, {})) LogFailureOf([&] { Display::SaveFrame(path); });
  if (present) present(intoWindow ? nullptr : &screen());
}

bool FramePainter::WantsPixels() {
  const auto hasLiveHook = [](Camera* camera) {
    // Drops hooks that have become empty on the way. The search ends at the first camera with a
    // live hook, so later cameras may keep empty ones for now.
    std::erase_if(camera->_activeHooks, [](const Camera::ImageHook& hook) { return !hook; });
    return !camera->_activeHooks.empty();
  };
  return present || !_captures.empty() || std::ranges::any_of(_cameras, hasLiveHook);
}

bool FramePainter::MayDrawStraight() {
  const auto hasEffects = [](const Camera* camera) {
    // Cameras that draw into their own texture do not count, as they leave the screen alone.
    return !camera->targetTexture && (!camera->_imageHooks.empty() || WantsDepth(*camera));
  };
  return present && showsScreenAsIs && showsScreenAsIs() && _captures.empty() &&
         std::ranges::none_of(_cameras, hasEffects);
}

bool FramePainter::TryOpenDevice() {
  try {
    // A failure is logged and the frame goes on without pixels, so culling and visibility still
    // work. A drawing on request gets the error itself, from Painting.
    Gpu::Open();
  } catch (const Error& failure) {
    LogContentErrorOnce(failure.message());
  }
  return Gpu::isOpen();
}

void FramePainter::PaintFrame(bool withPixels, bool intoWindow) {
  // Their callbacks may change what is drawn, so they come first.
  if (!_isPainting) CullingGroup::EvaluateAll();
  const Painting painting(*this, withPixels);
  const int64_t drawCallsBefore = Gpu::counts.drawCalls;
  _isIntoWindow = withPixels && intoWindow;
  // A list of handles, because hooks may enable, disable or destroy cameras while the frame goes
  // through them. Each camera is checked again when its turn comes.
  _turns.clear();
  // Cameras with a target texture go first, whatever their depth, so that those on the screen can
  // show what was drawn in this frame. Depth 2 into a texture and depths 0 and 1 on the screen
  // give the turns 2, 0, 1.
  for (const bool toScreen : {false, true}) {
    for (Camera* camera : CamerasByDepth()) {
      if (!camera->targetTexture == toScreen) _turns.emplace_back(camera);
    }
  }

  if (beforeDrawing) beforeDrawing();
  if (withPixels) {
    TargetScreen(false);
    // The screen's cameras may cover just a part of it or clear nothing, so the rest must not show
    // an older frame.
    Gpu::Clear({0, 0, Screen::width(), Screen::height()}, kBlack);
  }
  for (const Handle<Camera>& camera : _turns) {
    if (camera && camera->isActiveAndEnabled()) PaintCamera(*camera, withPixels);
  }
  if (withPixels) {
    // After the cameras, so that it lies on top, and before the count below, which includes its
    // draw calls.
    LogFailureOf(overlay);
    ++Gpu::counts.frames;
    // The counter runs on from frame to frame: 1200 before and 1350 now make 150 for this one.
    Gpu::counts.drawCallsOfLastFrame = Gpu::counts.drawCalls - drawCallsBefore;
    _batches.EndFrame();
  }

  _turned.clear();
  for (Renderer* renderer : _renderers) {
    if (!renderer) continue;
    // Seen by at least one camera since the last frame. The exchange clears the mark for the next
    // one, and all renderers are settled before the first is told.
    renderer->_isVisible = std::exchange(renderer->_wasSeen, false);
    if (renderer->_isVisible != renderer->_toldVisible) _turned.emplace_back(renderer);
  }
  // The hooks may enable and disable renderers.
  for (const Handle<Renderer>& renderer : _turned) {
    if (renderer) renderer->TellVisibility();
  }
  // A frame without pixels leaves both marks down, which is what lets CatchUp draw it later if
  // someone needs it.
  _isDrawn = withPixels;
  _isScreenDrawn = withPixels && !_isIntoWindow;
}

void FramePainter::PaintCamera(Camera& camera, bool withPixels) {
  // The hooks may let go of the last other reference to the camera, which is used until the end of
  // this method.
  const Ref<Camera> held = &camera;
  // This reference stays good through the call: the vector changes only in ListingOf, and no other
  // camera can be painted meanwhile.
  Listing& listing = ListingOf(camera);
  Look(camera, listing);
  // The hooks raised by the look may have destroyed the camera. Without pixels the work ends here,
  // with the seen renderers marked.
  if (!withPixels || camera.isDestroyed()) return;

  const PixelArea area = AreaOf(camera);
  if (area.width == 0 || area.height == 0) return;
  // Null for the window.
  Ref<RenderTexture> target = camera.targetTexture;
  if (!target && !_isIntoWindow) target = &screen();
  ListItems(camera, listing);
  static const ShaderProperty kCameraPosition("_CameraPosition");
  const Vector3 eye = camera.transform().position();
  Shader::globals().SetVector(kCameraPosition, {eye.x, eye.y, eye.z, 1});
  // Lives until the method returns, so the image hooks still find this camera's depth in the
  // globals.
  std::optional<DepthGlobalsKept> depthGlobals;
  if (WantsDepth(camera)) {
    depthGlobals.emplace();
  } else {
    camera._depthTexture = nullptr;
  }
  std::erase_if(camera._imageHooks, [](const Camera::ImageHook& hook) { return !hook; });
  if (camera._imageHooks.empty()) {
    camera._images.clear();
    DrawItems(camera, listing, target.get(), area);
  } else {
    DrawThroughHooks(camera, listing, target.get(), area);
  }
}

FramePainter::Listing& FramePainter::ListingOf(Camera& camera) {
  // Listings of cameras that are gone go first, so the search below compares only with living
  // ones.
  std::erase_if(_listings, [](const Listing& listing) { return !listing.camera; });
  const auto found = std::ranges::find(_listings, &camera, [](const Listing& listing) { return listing.camera.get(); });
  if (found != _listings.end()) return *found;
  // A new listing has renderer version 0 while the painter's starts at 1, so its first look finds
  // everything changed.
  return _listings.emplace_back(Listing{.camera = camera});
}

void FramePainter::Look(Camera& camera, Listing& listing) {
  const Change change = ChangeSince(camera, listing);
  listing.isSame = change == Change::Nothing;
  // Until the items take the new places, also in frames that are not drawn.
  listing.isMoved = change == Change::Places || (listing.isMoved && change == Change::Nothing);
  if (change == Change::More) {
    listing.viewProjection = camera.viewProjection();
    listing.eye = camera.transform().position();
    listing.forward = camera.transform().forward();
    listing.layerMask = camera.layerMask;
    listing.renderers = _renderersVersion;
    listing.layers = SceneObject::layersVersion();
    listing.snapshots.resize(_renderers.size());
    // Record appends to this list for one renderer after another, so it must start empty.
    listing.materials.clear();
    for (size_t place = 0; place < _renderers.size(); ++place) {
      if (_renderers[place]) Record(*_renderers[place], listing.snapshots[place], listing);
    }
  }
  // Renderers that only moved keep their items if they stayed in sight or out of it.
  if (change == Change::More || (change == Change::Places && listing.isSeenStale)) {
    // The set of seen renderers may change, and items listed for the old set would draw the wrong
    // ones.
    listing.hasItems = false;
    ListSeen(camera, listing);
  }
  // Places hold while the hooks run: a renderer disabled by one leaves a null, one enabled is
  // added at the end, and the gaps are closed when the next drawing starts.
  for (const size_t place : listing.seen) {
    Renderer* renderer = _renderers[place];
    if (!renderer) continue;
    // Set before the hook is called, so that a hook that disables its own renderer has the last
    // word: Remove clears the mark.
    renderer->_wasSeen = true;
    if (!renderer->aboutToRender.empty() && !camera.isDestroyed()) {
      LogFailureOf([&] { renderer->aboutToRender(camera); });
      // A hook may change anything, so what it saw is looked at afresh.
      listing.isSame = listing.isMoved = false;
      // The painter's version is at least 1, so the next look is a full one. With both flags down,
      // ListItems also lists this frame's items afresh.
      listing.renderers = 0;
    }
  }
}

void FramePainter::ListSeen(const Camera& camera, Listing& listing) {
  listing.seen.clear();
  const Frustum frustum(listing.viewProjection);
  for (size_t place = 0; place < _renderers.size(); ++place) {
    if (!_renderers[place]) continue;
    Snapshot& snapshot = listing.snapshots[place];
    // Kept apart from the frustum test, so that a renderer that later moves needs just that test
    // again.
    snapshot.mayBeSeen = camera.Sees(snapshot.layer) && !snapshot.isHiddenByLevel;
    // Without a mesh there are no bounds to test, so layer and level decide. Such a renderer gets
    // its hook and counts as visible but adds no items.
    snapshot.isSeen = snapshot.mayBeSeen && (!snapshot.mesh || frustum.Touches(snapshot.bounds));
    if (snapshot.isSeen) listing.seen.push_back(place);
  }
}

FramePainter::Change FramePainter::ChangeSince(const Camera& camera, Listing& listing) {
  // Cheap checks that settle it before any renderer is touched. An equal renderer version also
  // means that the snapshots still match the places one for one, which the loop below relies on.
  if (listing.renderers != _renderersVersion || listing.layers != SceneObject::layersVersion() ||
      listing.layerMask != camera.layerMask || listing.viewProjection != camera.viewProjection() ||
      listing.eye != camera.transform().position() || listing.forward != camera.transform().forward()) {
    return Change::More;
  }
  Change found = Change::Nothing;
  listing.isSeenStale = false;
  const Frustum frustum(listing.viewProjection);
  // The renderers and their transforms lie scattered over the heap, and this first look of a frame at each waits for
  // its memory. Asked for a few places ahead, the waits overlap. A renderer's transform is known once the renderer
  // itself has arrived, so it is asked for nearer. The first members of a renderer's own class, such as a sprite
  // renderer's sprite, are read too.
  constexpr size_t kRendererAhead = 16, kTransformAhead = 8, kOwnMembers = 64;
  for (size_t place = 0; place < _renderers.size(); ++place) {
    // At place 10 this asks for renderer 26, and the step below for the transform of renderer 18,
    // which was itself asked for at place 2.
    if (place + kRendererAhead < _renderers.size() && _renderers[place + kRendererAhead]) {
      AskForLines<sizeof(Renderer) + kOwnMembers>(_renderers[place + kRendererAhead]);
    }
    if (place + kTransformAhead < _renderers.size() && _renderers[place + kTransformAhead]) {
      const Transform* transform = _renderers[place + kTransformAhead]->_transform;
      if (transform) AskForLines<sizeof(Transform)>(transform);
    }
    if (!_renderers[place]) continue;
    Snapshot& snapshot = listing.snapshots[place];
    const Change change = ChangeSince(*_renderers[place], snapshot, listing);
    // The remaining places can be left out, as Look then records every renderer again.
    if (change == Change::More) return change;
    if (change != Change::Places) continue;
    found = change;
    // The loop goes on after the first such renderer, because the snapshots of the rest still need
    // their new bounds.
    if (snapshot.mayBeSeen && frustum.Touches(snapshot.bounds) != snapshot.isSeen) listing.isSeenStale = true;
  }
  return found;
}

FramePainter::Change FramePainter::ChangeSince(Renderer& renderer, Snapshot& snapshot, const Listing& listing) {
  Mesh* mesh = renderer.shownMesh();
  // The version of the light maps counts just for renderers that use one, and the level of detail
  // is worked out just for those in a group, so most other renderers pay for neither.
  if (mesh != snapshot.mesh || renderer.sortingOrder != snapshot.sortingOrder ||
      renderer.renderQueue != snapshot.renderQueue || renderer._materials.size() != snapshot.materialCount ||
      renderer.lightmapIndex != snapshot.lightmapIndex ||
      renderer.lightmapScaleOffset != snapshot.lightmapScaleOffset ||
      (renderer.lightmapIndex >= 0 && SceneLightmaps::version() != snapshot.lightmaps) ||
      (renderer._lodGroup.isSet() && renderer.IsHiddenByLevelFor(*listing.camera)) != snapshot.isHiddenByLevel) {
    return Change::More;
  }
  for (uint32_t index = 0; index < snapshot.materialCount; ++index) {
    const Material* material = renderer._materials[index].get();
    // The number of materials was compared above, so the index stays within this renderer's run of
    // the shared list.
    const auto [was, version] = listing.materials[snapshot.firstMaterial + index];
    if (material != was || (material && material->stateVersion() != version)) return Change::More;
  }
  if (!mesh) return Change::Nothing;
  // Content that leaves the mesh's bounds and parts as they were leaves its items and their plan as they were.
  if (mesh->version() != snapshot.meshVersion) {
    // The mergeable parts are held in 64 bits, so for a mesh of more parts than that a change of
    // content counts as a full change.
    if (mesh->partCount() != snapshot.parts || snapshot.parts > 64 ||
        BatchedDraws::MergeableParts(*mesh) != snapshot.mergeableParts) {
      return Change::More;
    }
    snapshot.meshVersion = mesh->version();
  }
  const Bounds bounds = renderer.BoundsOf(mesh);
  if (bounds.center == snapshot.bounds.center && bounds.size == snapshot.bounds.size) return Change::Nothing;
  // ListItems reads the bounds of moved renderers from here instead of asking for them again.
  snapshot.bounds = bounds;
  return Change::Places;
}

const FramePainter::Snapshot& FramePainter::Record(Renderer& renderer, Snapshot& snapshot, Listing& listing) {
  Mesh* mesh = renderer.shownMesh();
  // What is not named here starts at its default, so nothing is seen until ListSeen has run, which
  // Look does next.
  snapshot = {.mesh = mesh,
              .meshVersion = mesh ? mesh->version() : 0,
              .mergeableParts = mesh ? BatchedDraws::MergeableParts(*mesh) : 0,
              .parts = mesh ? mesh->partCount() : 0,
              .bounds = mesh ? renderer.bounds() : Bounds{},
              .layer = renderer.sceneObject().layer(),
              .sortingOrder = renderer.sortingOrder,
              .renderQueue = renderer.renderQueue,
              .lightmapIndex = renderer.lightmapIndex,
              .lightmapScaleOffset = renderer.lightmapScaleOffset,
              .lightmaps = SceneLightmaps::version(),
              .block = renderer._block.version(),
              .firstMaterial = static_cast<uint32_t>(listing.materials.size()),
              .materialCount = static_cast<uint32_t>(renderer._materials.size()),
              .isHiddenByLevel = renderer.IsHiddenByLevelFor(*listing.camera)};
  for (const Ref<Material>& material : renderer._materials) {
    // All renderers share one flat list: with 2, 1 and 3 materials their runs start at 0, 2 and 3.
    // A null material is kept as an entry, so that the indices match.
    listing.materials.emplace_back(material.get(), material ? material->stateVersion() : 0);
  }
  return snapshot;
}

void FramePainter::ListItems(const Camera& camera, Listing& listing) {
  const Vector3 eye = camera.transform().position(), forward = camera.transform().forward();
  std::vector<DrawItem>& items = listing.items;
  // After a move the items can be reused only if none was left out: a renderer without a usable
  // distance has no item, and its move may have given it one.
  if (listing.hasItems && (listing.isMoved ? !listing.hasSkipped : listing.isSame)) {
    // The same items, unless a renderer brings its values up to date differently. The look found each renderer's
    // mesh and parts as its snapshot has them.
    bool same = true;
    for (const size_t place : listing.seen) {
      Renderer* renderer = _renderers[place];
      if (!renderer || !listing.snapshots[place].mesh || listing.snapshots[place].parts == 0) continue;
      // Comes before the comparison, because preparing may change the renderer's values and with
      // them the version of its block.
      renderer->PrepareToDraw();
      same = same && renderer->_block.version() == listing.snapshots[place].block;
    }
    // Those that moved take their new places and distances, and the order they give.
    for (size_t index = 0; same && listing.isMoved && index < items.size(); ++index) {
      DrawItem& item = items[index];
      // As the look found it.
      item.bounds = listing.snapshots[item.renderer->_place].bounds;
      const float distance = Dot(item.bounds.center - eye, forward);
      // Leads to the full listing below, which clears the items, so those already changed in this
      // loop do no harm.
      same = !std::isnan(distance);
      // The first part of the order says whether the item is transparent, the fourth is its
      // distance. Opaque items at 5 and 9 are drawn near to far; transparent ones get -5 and -9,
      // so the farther comes first.
      std::get<3>(item.order) = std::get<0>(item.order) ? -distance : distance;
    }
    if (same && listing.isMoved) {
      if (!std::ranges::is_sorted(items, {}, &DrawItem::order)) std::ranges::sort(items, {}, &DrawItem::order);
      listing.known = listing.isPlanned ? BatchedDraws::Known::Moved : BatchedDraws::Known::Nothing;
      // The plan was made for the old places; DrawItems raises the mark again once the batches
      // have drawn the new ones.
      listing.isPlanned = listing.isMoved = false;
      return;
    }
    if (same) {
      listing.known = listing.isPlanned ? BatchedDraws::Known::Same : BatchedDraws::Known::Nothing;
      return;
    }
  }
  // Renderers that have only moved, with the values they had, leave the plan to the batches.
  bool onlyMoved = listing.isMoved && listing.isPlanned;
  listing.isMoved = false;

  items.clear();
  listing.hasSkipped = false;
  for (const size_t place : listing.seen) {
    Renderer* renderer = _renderers[place];
    Mesh* mesh = renderer ? renderer->shownMesh() : nullptr;
    if (!mesh || mesh->partCount() == 0) continue;
    renderer->PrepareToDraw();
    const uint64_t block = renderer->_block.version();
    // Compared before the next line replaces the recorded version: new values rule out treating
    // this as a mere move.
    onlyMoved = onlyMoved && block == listing.snapshots[place].block;
    listing.snapshots[place].block = block;
    const Bounds bounds = renderer->bounds();
    const float distance = Dot(bounds.center - eye, forward);
    // NaN compares false with every number, which would leave the sort without a valid order.
    if (std::isnan(distance)) {
      listing.hasSkipped = true;
      continue;
    }

    const LightmapData* lightmap = SceneLightmaps::At(renderer->lightmapIndex);
    const Renderer::Materials& materials = renderer->_materials;
    // Materials beyond the last part draw that part again: 3 materials on 2 parts draw parts 0, 1
    // and 1. Parts beyond the last material are not drawn.
    for (int index = 0; index < std::ssize(materials); ++index) {
      if (!materials[index]) continue;
      const int queue = renderer->renderQueue.value_or(materials[index]->renderQueue());
      const bool isTransparent = queue > Material::kLastOpaqueQueue;
      // Compared from left to right: opaque first, then sorting order, queue and distance. The
      // last value, the item's place in this listing, is different for each item, so there are no
      // ties and a plain sort gives the same result each time.
      items.push_back(
          {{isTransparent, renderer->sortingOrder, queue, isTransparent ? -distance : distance, items.size()},
           renderer,
           mesh,
           std::min(index, mesh->partCount() - 1),
           materials[index].get(),
           bounds,
           lightmap,
           renderer->lightmapScaleOffset});
    }
  }
  // Renderers that share an order are listed in it already.
  if (!std::ranges::is_sorted(items, {}, &DrawItem::order)) std::ranges::sort(items, {}, &DrawItem::order);
  listing.hasItems = true;
  listing.isPlanned = false;
  listing.known = onlyMoved ? BatchedDraws::Known::Moved : BatchedDraws::Known::Nothing;
}

void FramePainter::DrawItems(Camera& camera, Listing& listing, RenderTexture* target, PixelArea area) {
  Gpu::SetTarget(target, area, true);
  // At most one of these three clears runs; with another setting the camera draws over what the
  // target holds.
  if (camera.clear == CameraClear::Color) Gpu::Clear(area, camera.backgroundColor);
  if (camera.clear == CameraClear::Depth) Gpu::Clear(area, std::nullopt);
  if (camera.clear == CameraClear::ColorOnly) Gpu::ClearColor(area, camera.backgroundColor);
  if (WantsDepth(camera)) {
    // The batches call ShareDepth during their drawing, while the target set above is still the
    // one to copy from.
    _batches.Draw(camera, listing.items, camera.viewProjection(), listing.known, [&] { ShareDepth(camera, area); });
  } else {
    _batches.Draw(camera, listing.items, camera.viewProjection(), listing.known);
  }
  // Reached only when the batches have not thrown, so freshly listed items are not taken for
  // planned after a failed drawing.
  listing.isPlanned = true;
  listing.known = BatchedDraws::Known::Same;
}

void FramePainter::ShareDepth(Camera& camera, PixelArea area) {
  DepthTexture& depth = Fit(camera._depthTexture, area.width, area.height);
  Gpu::CopyDepth(area, depth);
  Shader::globals().SetTexture(DepthTextureProperty(), &depth);
  // A perspective camera from 0.3 to 1000 gives 0.3, 1000, 0, 0; the third value is 1 for an
  // orthographic one.
  Shader::globals().SetVector(DepthRangeProperty(),
                              {camera.nearClip, camera.farClip, camera.orthographic ? 1.0F : 0.0F, 0});
}

void FramePainter::DrawThroughHooks(Camera& camera, Listing& listing, RenderTexture* target, PixelArea area) {
  const auto imageAt = [&](size_t stage) -> Ref<RenderTexture> {
    if (camera._images.size() <= stage) camera._images.resize(stage + 1);
    // Returned as a reference of its own, not as one to the slot, because a later resize may move
    // the slots.
    return &Fit(camera._images[stage], area.width, area.height);
  };
  Ref<RenderTexture> image = imageAt(0);
  const PixelArea whole = PixelArea::Of(*image);
  // Unless the camera fills its area with a colour, what the target shows must lie beneath its
  // drawing. The depth is cleared because the image is reused and may hold an earlier frame's.
  if (camera.clear != CameraClear::Color) {
    Gpu::Copy(target, area, image.get(), whole);
    Gpu::Clear(whole, std::nullopt);
  }
  DrawItems(camera, listing, image.get(), whole);

  // A copy, so that hooks may add or remove hooks of the camera while they run; such changes count
  // from its next drawing.
  _hooks = camera._imageHooks;
  for (size_t index = 0; index < _hooks.size(); ++index) {
    if (!_hooks[index]) continue;
    // A hook that fails leaves the image as it was.
    LogFailureOf([&] {
      // Each hook writes to the image after its own index. If the second of three fails, the first
      // goes from image 0 to 1 and the third from image 1 to 3.
      const Ref<RenderTexture> result = imageAt(index + 1);
      _hooks[index](*image, *result);
      image = result;
    });
  }
  _hooks.clear();
  // The images are as large as the camera's area, so the result goes back into just that part of
  // the target.
  Gpu::Copy(image.get(), whole, target, area);
}

}  // namespace motte::inline host
