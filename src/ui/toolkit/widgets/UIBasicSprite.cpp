/*
 * Turns a picture into quads for the simple, sliced and filled styles. `FillPicture` first applies
 * the flip to the picture's texture rectangle and border, then hands the style's helper a
 * `Stretch`. The helpers work in fractions from 0 to 1 across the picture, and `Stretch` maps
 * these to the drawn area and to the texture, so a flip needs no handling further down.
 */
#include "ui/toolkit/widgets/UIBasicSprite.h"

namespace motte {
namespace {

Vector2 PointOf(Rect rect, Vector2 across) { return Vector2{rect.x, rect.y} + rect.size() * across; }

/// Maps places from 0 to 1 across a picture to its area and its texture.
struct Stretch {
  void Add(UIGeometry& geometry, const std::array<Vector2, 4>& onArea, const std::array<Vector2, 4>& onPicture) const {
    UIQuad& quad = geometry.emplace_back();
    quad.color = color;
    for (size_t i = 0; i < onArea.size(); ++i) {
      quad.points[i] = PointOf(area, onArea[i]);
      quad.uvs[i] = PointOf(uv, onPicture[i]);
    }
  }
  void Add(UIGeometry& geometry, const std::array<Vector2, 4>& part) const { Add(geometry, part, part); }

  Rect area, uv;
  Color color;
};

/// The four cuts across a length, from 0 to 1. Borders that do not fit shrink in proportion.
std::array<float, 4> Cuts(float low, float high, float length) {
  // Borders 10 and 20 on a length of 100 cut at 0, 0.1, 0.8 and 1. On a length of 20 the sum 30
  // divides instead, both inner cuts fall on 1/3 and the middle vanishes. The tiny minimum
  // prevents a division by zero.
  const float whole = std::max({length, low + high, 1e-6F});
  return {0, low / whole, 1 - high / whole, 1};
}

void FillSliced(UIGeometry& geometry, const Stretch& stretch, Vector2 size, Vector4 border) {
  // The same border is measured against the drawn area and against the picture's own size, which
  // is what keeps the corners unstretched.
  const auto x = Cuts(border.x, border.z, stretch.area.width), u = Cuts(border.x, border.z, size.x);
  const auto y = Cuts(border.y, border.w, stretch.area.height), v = Cuts(border.y, border.w, size.y);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Rect cell{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
      if (cell.width <= 0 || cell.height <= 0) continue;
      const Rect part{u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]};
      stretch.Add(geometry, UIQuad::CornersOf(cell), UIQuad::CornersOf(part));
    }
  }
}

/// One quad for each quarter that the sweep has reached.
void FillRadial(UIGeometry& geometry, const Stretch& stretch, float amount, bool anticlockwise) {
  constexpr Vector2 kCentre{0.5F, 0.5F};
  const auto rim = [&](float turns) {
    const float angle = std::min(turns, amount) * 2 * kPi * (anticlockwise ? -1.0F : 1.0F);
    const Vector2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the larger component pushes the point from the circle out to the square's edge:
    // an eighth of a turn lands on the corner (1, 1).
    return kCentre + direction * (0.5F / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  for (const float start : {0.0F, 0.25F, 0.5F, 0.75F}) {
    // The middle point is the square's corner, so a full quarter is covered exactly. Turns beyond
    // `amount` are cut back to it: at 0.3 the second quad ends in two equal points.
    if (start < amount) stretch.Add(geometry, {kCentre, rim(start), rim(start + 0.125F), rim(start + 0.25F)});
  }
}

}  // namespace

void UIBasicSprite::FillPicture(UIGeometry& geometry, Picture picture) const {
  Rect& uv = picture.uv;
  if (_flip == Flip::Horizontally || _flip == Flip::Both) {
    // A negative width reads the texture backwards from its far edge. The borders swap along with
    // it, so that each stays with its part of the picture.
    uv = {uv.xMax(), uv.y, -uv.width, uv.height};
    std::swap(picture.border.x, picture.border.z);
  }
  if (_flip == Flip::Vertically || _flip == Flip::Both) {
    uv = {uv.x, uv.yMax(), uv.width, -uv.height};
    std::swap(picture.border.y, picture.border.w);
  }

  const Stretch stretch{drawingRect(), uv, picture.color};
  if (_style == Style::Sliced) return FillSliced(geometry, stretch, picture.size, picture.border);
  if (_style != Style::Filled) return geometry.push_back(UIQuad::Of(stretch.area, uv, picture.color));
  if (_fillAmount == 0) return;
  if (_fillDirection == FillDirection::Radial360) return FillRadial(geometry, stretch, _fillAmount, _invert);

  // Area and texture get the same part, so the picture is uncovered rather than squeezed. An
  // inverted amount of 0.25 shows 0.75 to 1.
  const float start = _invert ? 1 - _fillAmount : 0;
  const bool vertical = _fillDirection == FillDirection::Vertical;
  stretch.Add(geometry, UIQuad::CornersOf(vertical ? Rect{0, start, 1, _fillAmount} : Rect{start, 0, _fillAmount, 1}));
}

}  // namespace motte
