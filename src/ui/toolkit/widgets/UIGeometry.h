#pragma once

#include <array>
#include <vector>

#include "host/core/Maths.h"
#include "host/core/Ref.h"

namespace motte::inline host {
class Material;
class Texture;
}  // namespace motte::inline host

namespace motte {

/// Four corners in a widget's own space, clockwise. The widget's final alpha is applied on top of the colour.
struct UIQuad {
  static constexpr size_t kCorners = 4;

  static UIQuad Of(Rect area, Rect uv, Color color) { return {CornersOf(area), CornersOf(uv), color}; }
  static std::array<Vector2, 4> CornersOf(Rect r) {
    return {{{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}}};
  }

  std::array<Vector2, kCorners> points;
  std::array<Vector2, kCorners> uvs;
  Color color;
};

using UIGeometry = std::vector<UIQuad>;

/// What a widget is drawn with. Neighbours in depth whose paints are equal share a draw call.
struct UIPaint {
  bool operator==(const UIPaint&) const = default;

  /// Without one, the shader "UI/Widget" serves. Any other shader clips through UIWidget.glsl.
  Ref<Material> material;
  /// It replaces the material's own. With neither, the quads are flat colour.
  Ref<Texture> texture;
};

}  // namespace motte
