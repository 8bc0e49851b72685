/*
 * Merges the quads of a run of widgets into one mesh and keeps its material in step with the paint
 * they share. `Assign` hands over the run, and the `Update` that follows writes positions and
 * looks only if the run or a widget in it has changed. A widget that has only moved overwrites its
 * own vertices through `WriteMoved`, at the `_firstVertex` that `WritePositions` stored. `UIClips`
 * turns the clip regions of a panel and those above it into shader values.
 */
#include "ui/toolkit/panels/UIDrawCall.h"

#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {
namespace {

constexpr std::string_view kClipKeyword = "UI_CLIP";
/// Set while a colour asks for greys with a negative red, so that other draw calls skip that work for each pixel.
constexpr std::string_view kGreyKeyword = "UI_GREY";
/// Stands for an edge that is not soft.
constexpr float kMinSoftness = 0.001F;

// Fills row `index` so that the region's sides land at -1 and 1. With a centre of 10 and a half
// size of 50, a point at 60 gives (60 - 10) / 50 = 1. The centre is taken off the translation
// column only.
void AddClipAxis(Matrix4& rows, int index, const Matrix4& toRegion, int axis, float centre, float half) {
  for (int column = 0; column < 4; ++column) {
    rows.m[column * 4 + index] = (toRegion.m[column * 4 + axis] - (column == 3 ? centre : 0)) / half;
  }
}

Vector4 AsVector(const std::array<float, 4>& values) { return {values[0], values[1], values[2], values[3]}; }

// Four vertices give two triangles. The second quad, for instance, gets 4, 5, 6 and 6, 7, 4.
std::vector<int> QuadTriangles(size_t vertexCount) {
  std::vector<int> indices;
  indices.reserve(vertexCount / 4 * 6);
  for (int first = 0; first < static_cast<int>(vertexCount); first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  return indices;
}

/// Writes the corners of the quads into consecutive vertices.
void WriteQuads(const UIGeometry& geometry, const Matrix4& toPanel, Vector3* out) {
  const float* m = toPanel.m;
  // Nearly every widget is unturned: then each axis is only scaled and shifted.
  if (m[1] == 0 && m[2] == 0 && m[4] == 0 && m[6] == 0 && m[8] == 0 && m[9] == 0) {
    for (const UIQuad& quad : geometry) {
      for (const Vector2 point : quad.points) *out++ = {m[0] * point.x + m[12], m[5] * point.y + m[13], m[14]};
    }
    return;
  }
  for (const UIQuad& quad : geometry) {
    for (const Vector2 point : quad.points) *out++ = toPanel.TransformPoint({point.x, point.y, 0});
  }
}

}  // namespace

// Walks from the panel outwards, so the innermost regions get the slots first. Panels that do not
// clip use up none.
UIClips::UIClips(UIPanel& panel) {
  for (Handle<UIPanel> each = panel; each && count < kMaxCount; each = each->parentPanel()) {
    if (!each->clips()) continue;
    // The vertices are already in this panel's space; only the regions of outer panels need the
    // way through world space.
    const Matrix4 toRegion =
        each.get() == &panel ? Matrix4() : each->transform().worldToLocal() * panel.transform().localToWorld();
    const Rect region = each->localRect();
    // The lower bound keeps a region without width or height from causing a division by zero.
    const Vector2 half{std::max(region.width / 2, kMinSoftness), std::max(region.height / 2, kMinSoftness)};
    AddClipAxis(x, count, toRegion, 0, region.center().x, half.x);
    AddClipAxis(y, count, toRegion, 1, region.center().y, half.y);
    // A half width of 100 with a border of 4 gives a sharpness of 25.
    sharpnessX[count] = half.x / std::max(each->clipSoftness.x, kMinSoftness);
    sharpnessY[count] = half.y / std::max(each->clipSoftness.y, kMinSoftness);
    ++count;
  }
}

// Needs at least one widget, and all of them with the same paint, as only the first one's is read.
void UIDrawCall::Assign(std::vector<UIWidget*> widgets) {
  const UIPaint& paint = widgets.front()->_paint;
  // The draw call works on its own copy of the material, since it sets a queue and keywords that
  // must not reach the widgets' material.
  if (paint != _paint || !_material) {
    _paint = paint;
    _material = paint.material ? paint.material->Copy() : Material::Create("UI/Widget");
    SetSharedMaterial(_material);
    propertyBlock().Clear();
    if (paint.texture) propertyBlock().SetTexture(ShaderProperty::MainTexture(), paint.texture);
  }
  // Comes before the early return below, because an unchanged run may still hold widgets that were
  // repainted.
  for (UIWidget* widget : widgets) {
    widget->_drawCall = this;
    _hasRepaints |= widget->_wasRepainted;
  }
  // The order counts in this comparison: the same widgets in another order must be written anew.
  if (widgets == _widgets) return;
  _widgets = std::move(widgets);
  _wasRegrouped = true;
}

void UIDrawCall::Update(int renderQueue, const UIClips& clips) {
  // A widget that has only moved has written itself already. Both flags are taken down either way.
  const bool wasRegrouped = std::exchange(_wasRegrouped, false);
  const bool hasRepaints = std::exchange(_hasRepaints, false);
  if (wasRegrouped || hasRepaints) {
    WritePositions();
    WriteLooks();
  }

  // Must follow `WriteLooks`, which finds out whether the grey keyword is needed.
  UpdateMaterial(renderQueue, clips.count > 0);
  if (clips.count == 0) return;
  static const ShaderProperty kX("_ClipX"), kY("_ClipY"), kSharpX("_ClipSharpnessX"), kSharpY("_ClipSharpnessY");
  propertyBlock().SetMatrix(kX, clips.x);
  propertyBlock().SetMatrix(kY, clips.y);
  propertyBlock().SetVector(kSharpX, AsVector(clips.sharpnessX));
  propertyBlock().SetVector(kSharpY, AsVector(clips.sharpnessY));
}

void UIDrawCall::UpdateMaterial(int renderQueue, bool isClipped) {
  Material& material = *_material;
  // Scripts may change the widget's material at any time.
  if (const Material* source = _paint.material.get()) {
    if (material.shader() != source->shader()) material.SetShader(source->shader());
    material.CopyPropertiesFrom(*source);
  }
  // The queue and the keywords are set after the copy above, so that this draw call's own values
  // are the ones that remain.
  material.SetRenderQueue(renderQueue);
  if (material.IsKeywordEnabled(kClipKeyword) != isClipped) material.SetKeyword(kClipKeyword, isClipped);
  if (material.IsKeywordEnabled(kGreyKeyword) != _hasGreys) material.SetKeyword(kGreyKeyword, _hasGreys);
}

// Lays the widgets end to end: with one quad and then nine, they start at vertices 0 and 4, and
// the count is 40.
void UIDrawCall::WritePositions() {
  size_t count = 0;
  for (UIWidget* widget : _widgets) {
    widget->_firstVertex = count;
    count += widget->_geometry.size() * UIQuad::kCorners;
  }
  // Compared before the vertices are edited to the new count. The triangles depend on nothing but
  // that count, so moved corners leave them as they are.
  const bool countChanged = count != _mesh->vertices().size();
  Vector3* vertices = _mesh->EditVertices(count).data();
  for (const UIWidget* widget : _widgets) {
    WriteQuads(widget->_geometry, widget->_toPanel, vertices + widget->_firstVertex);
  }
  if (countChanged) _mesh->SetTriangles(QuadTriangles(count));
}

void UIDrawCall::WriteMoved(const UIWidget& widget) {
  const size_t end = widget._firstVertex + widget._geometry.size() * UIQuad::kCorners;
  // Its place is as of the last `WritePositions`; a pending one writes it anyway.
  if (_wasRegrouped || _hasRepaints) return;
  // A place that runs past the end of the mesh is not written; the next `Update` writes the whole
  // mesh instead.
  if (end > _mesh->vertices().size()) {
    _hasRepaints = true;
    return;
  }
  WriteQuads(widget._geometry, widget._toPanel,
             _mesh->EditVertices(_mesh->vertices().size()).data() + widget._firstVertex);
}

void UIDrawCall::WriteLooks() {
  // All draw calls share these buffers to reuse their memory, hence the clearing before each use.
  static std::vector<Vector2> uvs;
  static std::vector<Color> colors;
  uvs.clear();
  colors.clear();
  for (UIWidget* widget : _widgets) {
    widget->_wasRepainted = false;
    for (const UIQuad& quad : widget->_geometry) {
      uvs.insert(uvs.end(), quad.uvs.begin(), quad.uvs.end());
      // One colour for each corner. Red is multiplied by 1, so a negative red that asks for greys
      // survives the fading.
      colors.insert(colors.end(), quad.points.size(), quad.color * Color{1, 1, 1, widget->_drawnAlpha});
    }
  }
  _mesh->SetUvs(uvs);
  _mesh->SetColors(colors);
  _hasGreys = std::ranges::any_of(colors, [](const Color& color) { return color.r < 0; });
}

}  // namespace motte
