#pragma once

#include <vector>

#include "host/core/Maths.h"
#include "host/scene/Component.h"

namespace motte::inline host {

class Camera;
class Material;
class RenderTexture;
class Texture;

/// A light's flare over the image of its camera: while enabled, and while the camera sees its object's position with
/// nothing in between, it adds a row of glowing quads along the line from that point through the image's centre.
/// Colliders of `occlusionMask` hide it; the object's own colliders do not.
class LensFlare final : public Component {
 public:
  /// One quad of the flare.
  struct Element {
    /// Where along the line: 0 on the light, 1 at the image's centre, 2 as far beyond it.
    float position = 0;
    /// Its width, as a fraction of the image's height.
    float size = 0.2F;
    Color color{1, 1, 1, 1};
    /// White when empty; its glow fades out to the quad's edge.
    Ref<Texture> texture;
  };

  /// The camera whose images it is drawn on. It follows the camera when it is set again.
  void SetCamera(Handle<Camera> camera);
  Handle<Camera> camera() const { return _camera; }
  /// Whether the last image of its camera showed it.
  bool isVisible() const { return _visible; }

  /// Multiplies every element's colour.
  float brightness = 1;
  Color color{1, 1, 1, 1};
  /// Layers whose colliders hide it.
  int occlusionMask = ~0;
  /// A bright glow on the light and two smaller rings across the image, unless a template gives others.
  std::vector<Element> elements{
      {0, 0.3F, {1, 1, 1, 1}, {}}, {0.6F, 0.08F, {0.6F, 0.8F, 1, 1}, {}}, {1.4F, 0.14F, {1, 0.7F, 0.4F, 1}, {}}};

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Hook();
  void Unhook();
  void RenderImage(RenderTexture& source, RenderTexture& destination);
  /// Where the camera sees the light, in viewport units with z the distance before it, when nothing hides it.
  std::optional<Vector3> SeenAt(const Camera& camera) const;

  Handle<Camera> _camera, _hooked;
  Ref<Material> _material;
  bool _visible = false;
};

}  // namespace motte::inline host
