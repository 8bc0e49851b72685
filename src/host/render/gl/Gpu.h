#pragma once

#include <optional>

#include "host/core/Error.h"
#include "host/render/DepthTexture.h"
#include "host/render/Drawing.h"

namespace motte::inline host {

class InstanceData;

/// Whole pixels of a target, from its bottom left.
struct PixelArea {
  static PixelArea Of(const Texture& texture) { return {0, 0, texture.width(), texture.height()}; }

  int x = 0, y = 0, width = 0, height = 0;
};

/// The graphics device, through one OpenGL ES 3 context on the main thread. Call `Open` before the rest.
class LightmapData;

class Gpu {
 public:
  /// How a mesh is placed on the target.
  struct Placement {
    const Matrix4& model;
    const Matrix4& viewProjection;
    bool usesDepth;
    /// For a light-mapped renderer: its map, and where its second texture coordinates find it.
    const LightmapData* lightmap = nullptr;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
    /// For an instanced draw, whose `model` is that of its first instance: what its instances differ in, and how many
    /// there are.
    InstanceData* instances = nullptr;
    int instanceCount = 1;
  };

  /// Makes a context without a display, unless there is one. Throws `Error` when there can be none.
  static void Open();
  /// Works with the context that a window has made current, until `Close`.
  static void Adopt();
  /// Nothing can be drawn afterwards.
  static void Close();
  static bool isOpen();
  /// The one line that tells the user that nothing can be drawn.
  static Error Unusable(std::string_view reason);

  /// A null `target` is the window's own picture, which has a depth buffer when frames are drawn straight into it.
  static void SetTarget(RenderTexture* target, PixelArea area, bool withDepth);
  /// Clears the depth in that area of the target, and the colour if one is given.
  static void Clear(PixelArea area, std::optional<Color> color);
  /// Clears the colour in that area of the target, and leaves its depth.
  static void ClearColor(PixelArea area, Color color);
  /// Draws with one pass of the material, or with -1 with each in turn. `block` goes over its values.
  static void Draw(Mesh& mesh, int part, const Material& material, const ShaderValues* block,
                   const Placement& placement, int pass = -1);
  /// Stretches one area over another. A null `from` or `to` is the window; when the window is drawn into from a
  /// texture, the rest of it becomes black.
  static void Copy(RenderTexture* from, PixelArea fromArea, RenderTexture* to, PixelArea toArea);
  /// Copies the depth of that area of the target that is set, which must be a texture, over the whole of `to`, and
  /// leaves the target set.
  static void CopyDepth(PixelArea area, DepthTexture& to);
  /// Waits until all drawing is done.
  static void Finish();

  static inline Drawing::Counts counts;
};

}  // namespace motte::inline host
