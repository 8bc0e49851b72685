#pragma once

#include "host/core/Callback.h"
#include "host/render/DepthTexture.h"
#include "host/render/RenderTexture.h"
#include "host/scene/Component.h"

namespace motte::inline host {

/// What a camera clears of its target before it draws: colour and depth, depth only, nothing, or colour only, which
/// keeps the depth that earlier cameras left.
enum class CameraClear { Color, Depth, Nothing, ColorOnly };

/// What a camera gives shaders of its view besides its picture; flags.
enum class DepthTextureMode {
  None = 0,
  /// "_CameraDepthTexture".
  Depth = 1,
};

constexpr DepthTextureMode operator|(DepthTextureMode one, DepthTextureMode other) {
  return static_cast<DepthTextureMode>(static_cast<int>(one) | static_cast<int>(other));
}
constexpr DepthTextureMode& operator|=(DepthTextureMode& one, DepthTextureMode other) { return one = one | other; }
constexpr bool HasFlag(DepthTextureMode mode, DepthTextureMode flag) {
  return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}

/// Draws the renderers of its layers as seen along its transform's +z; the transform's scale does not count.
///
/// Screen points are in pixels from the bottom left of its target; viewport points run from (0, 0) to (1, 1) across
/// its `pixelRect`. The z of both is the distance in front of the camera, in world units.
class Camera final : public Component {
 public:
  /// Gets the camera's image and must fill `destination`, as a rule with `Drawing::CopyImage`. `source` keeps the
  /// image until the camera draws again.
  using ImageHook = Callback<void(RenderTexture& source, RenderTexture& destination)>;

  /// The first enabled camera on an object tagged "MainCamera"; empty when there is none.
  static Handle<Camera> Main();
  /// The enabled cameras by rising depth.
  static std::vector<Handle<Camera>> All();
  /// The first of `All` that sees the layer; empty when there is none.
  static Handle<Camera> ForLayer(int layer);

  bool orthographic = false;
  /// Half the height of the view, in world units.
  float orthographicSize = 5;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.3F;
  float farClip = 1000;
  /// Cameras draw by rising depth, those with a target texture first.
  float depth = 0;
  /// One bit a layer.
  int layerMask = -1;
  CameraClear clear = CameraClear::Color;
  Color backgroundColor = kBlack;
  /// Its part of the target, from 0 to 1.
  Rect viewport{0, 0, 1, 1};
  /// Empty for the screen.
  Ref<RenderTexture> targetTexture;
  /// With `Depth`, the depth of its view is copied once its opaque renderers (queues up to 2500) are drawn, and the
  /// rest of its renderers and its image hooks find it in "_CameraDepthTexture", with "_CameraDepthRange" (near clip,
  /// far clip, 1 when orthographic else 0, 0); afterwards the two globals are as they were. Costs nothing while unset.
  DepthTextureMode depthTextureMode = DepthTextureMode::None;

  bool Sees(int layer) const {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer & 1) != 0;
  }
  Rect pixelRect() const;
  int pixelWidth() const { return RoundToInt(pixelRect().width); }
  int pixelHeight() const { return RoundToInt(pixelRect().height); }
  /// Width over height.
  float aspect() const;
  /// From the world to clip space.
  Matrix4 viewProjection() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
  /// The ray starts on the near plane. The point's z is ignored.
  Ray ViewportPointToRay(Vector3 point) const;
  Ray ScreenPointToRay(Vector3 point) const { return ViewportPointToRay(ScreenToViewportPoint(point)); }

  /// Hooks run after each drawing of the camera, each on the result of the one before. A hook asks for pixels, so a
  /// headless run draws every frame while one is set: keep it only while it has work. It may remove itself.
  void AddImageHook(ImageHook hook);
  /// A hook that asks for nothing: it runs only in the frames that are drawn anyway.
  void AddPassiveImageHook(ImageHook hook);
  void RemoveImageHook(const ImageHook& hook);

  /// Draws into its target at once, even when it is disabled.
  void Render();

 private:
  friend class FramePainter;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Half the size of the view at that distance.
  Vector2 HalfViewAt(float distance) const;

  std::vector<ImageHook> _imageHooks;
  /// Those of them that ask for pixels.
  std::vector<ImageHook> _activeHooks;
  /// What each hook is given, and what the last one makes.
  std::vector<Ref<RenderTexture>> _images;
  /// While `depthTextureMode` asks for it.
  Ref<DepthTexture> _depthTexture;
};

}  // namespace motte::inline host
