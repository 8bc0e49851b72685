/*
 * Draws a text over the screen from a mesh that is built only when needed. `Show` just stores what
 * is wanted and marks it stale; `Draw`, which the overlay calls, rebuilds the mesh if the text,
 * the font's atlas or the screen height has changed.
 */
#include "host/text/OverlayLabel.h"

#include "host/core/Text.h"
#include "host/render/Drawing.h"
#include "host/render/Screen.h"
#include "host/text/Font.h"

namespace motte::inline host {
namespace {

// Four vertices and six indices a glyph, with `vertices` and `uvs` in step. The corners run from
// bottom left over top left and top right to bottom right; the second glyph has indices 4, 5, 6,
// 6, 7, 4.
struct GlyphQuads {
  void Add(const Glyph& glyph, Vector2 pen) {
    const int first = static_cast<int>(vertices.size());
    for (const int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
      const Vector2 point = pen + Vector2{glyph.area.x, glyph.area.y} + corner * glyph.area.size();
      vertices.push_back({point.x, point.y, 0});
      uvs.push_back(Vector2{glyph.uv.x, glyph.uv.y} + corner * glyph.uv.size());
    }
  }

  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<int> indices;
};

/// How much of a line's spare room lies to its left.
float ShareToTheLeft(OverlayAlignment alignment) {
  if (alignment == OverlayAlignment::UpperRight) return 1;
  return alignment == OverlayAlignment::UpperCenter ? 0.5F : 0;
}

}  // namespace

void OverlayLabel::Show(Rect area, std::string_view text, const OverlayStyle& style) {
  // The mesh doubles as the mark that `Draw` is registered, so that happens once, at the first
  // `Show`.
  if (!_mesh) {
    _mesh = New<Mesh>();
    _material = Material::Create("Unlit/Transparent");
    Drawing::overlay().Add({this, &OverlayLabel::Draw});
  }
  if (area == _area && text == _text && style == _style) return;
  _area = area;
  _text = text;
  _style = style;
  _isStale = true;
}

void OverlayLabel::Draw() {
  if (_text.empty()) return;
  if (_isStale || _builtAtlasVersion != Font::Default()->atlasVersion() || _builtScreenHeight != Screen::height()) {
    BuildMesh();
  }
  Drawing::DrawOverlay(*_mesh, *_material);
}

void OverlayLabel::BuildMesh() {
  Font& font = *Font::Default();
  const int size = _style.fontSize;
  // Must come before any quad is made: a restart of the atlas halfway would void the coordinates
  // already stored.
  font.Prepare(_text, size);
  const FontMetrics metrics = font.Metrics(size);

  GlyphQuads quads;
  // The area counts down from the top but the mesh counts up: with a height of 1080, a y of 10 and
  // an ascent of 15 the first baseline is at 1055.
  Vector2 pen{0, std::round(static_cast<float>(Screen::height()) - _area.y - metrics.ascent)};
  for (const std::string& line : Text::Split(_text, "\n")) {
    // A line of 120 centred in 200 starts 40 in; one wider than the area starts left of it unless
    // aligned left.
    pen.x = std::round(_area.x + (_area.width - font.Width(line, size)) * ShareToTheLeft(_style.alignment));
    char32_t previous = 0;
    for (size_t position = 0; position < line.size();) {
      const char32_t codePoint = Text::NextCodePoint(line, position);
      const Glyph glyph = font.GetGlyph(codePoint, size);
      pen.x += font.Kerning(std::exchange(previous, codePoint), codePoint, size);
      quads.Add(glyph, pen);
      pen.x += glyph.advance;
    }
    pen.y -= metrics.lineHeight;
  }

  _mesh->SetVertices(quads.vertices);
  _mesh->SetUvs(quads.uvs);
  _mesh->SetTriangles(quads.indices);
  _material->SetMainTexture(font.texture());
  _material->SetMainColor(_style.color);
  _isStale = false;
  _builtAtlasVersion = font.atlasVersion();
  _builtScreenHeight = Screen::height();
}

}  // namespace motte::inline host
