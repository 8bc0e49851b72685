#include "host/canvas/Canvas.h"

#include "host/canvas/CanvasGroup.h"
#include "host/canvas/CanvasScaler.h"
#include "host/canvas/EventSystem.h"
#include "host/canvas/Graphic.h"
#include "host/canvas/RectTransform.h"
#include "host/render/Drawing.h"
#include "host/render/Screen.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

/// Far below a pixel, so that a canvas that stands where it should is left alone.
constexpr float kSlack = 1e-4F;

bool IsNear(Vector3 a, Vector3 b) { return Distance(a, b) <= kSlack; }

/// The enabled canvases, in the order they were enabled.
std::vector<Handle<Canvas>>& Enabled() {
  static std::vector<Handle<Canvas>> enabled;
  return enabled;
}

/// Draws the root canvases over the screen, once the cameras have drawn.
class CanvasPainter {
 public:
  CanvasPainter() {
    _material = Material::Create("UI/Widget");
    Drawing::overlay().Add([this] { Draw(); });
  }

 private:
  struct Batch {
    Texture* texture;
    size_t first, end;
  };

  void Draw() {
    const std::vector<Handle<Canvas>> roots = Canvas::roots();
    if (roots.empty()) return;
    // Text that is laid out may fill a font's atlas, which then starts anew and voids the glyphs before; once more
    // finds them all in the new one.
    if (!Gather(roots)) Gather(roots);
    for (size_t index = 0; index < _batches.size(); ++index) DrawBatch(index);
  }

  /// False when some quads were voided while they were gathered.
  bool Gather(const std::vector<Handle<Canvas>>& roots) {
    _quads.vertices.clear();
    _batches.clear();
    std::vector<std::pair<Graphic*, int>> versions;
    for (const Handle<Canvas>& canvas : roots) {
      canvas->Place();
      for (const Canvas::Shown& shown : canvas->Gather()) {
        if (shown.alpha <= 0) continue;
        Graphic& graphic = *shown.graphic;
        versions.emplace_back(&graphic, graphic.textureVersion());
        const size_t first = _quads.vertices.size();
        const Transform& place = graphic.transform();
        graphic.Fill(_quads, std::abs(place.worldScale().x));
        const Matrix4& toScreen = place.localToWorld();
        for (size_t index = first; index < _quads.vertices.size(); ++index) {
          CanvasQuads::Vertex& vertex = _quads.vertices[index];
          const Vector3 point = toScreen.TransformPoint({vertex.position.x, vertex.position.y, 0});
          vertex.position = {point.x, point.y};
          vertex.color.a *= shown.alpha;
        }
        AddToBatches(graphic.mainTexture(), first);
      }
    }
    return std::ranges::all_of(versions, [](const auto& each) { return each.first->textureVersion() == each.second; });
  }

  void AddToBatches(Texture& texture, size_t first) {
    const size_t end = _quads.vertices.size();
    if (end == first) return;
    if (!_batches.empty() && _batches.back().texture == &texture) {
      _batches.back().end = end;
    } else {
      _batches.push_back({&texture, first, end});
    }
  }

  void DrawBatch(size_t index) {
    if (_meshes.size() <= index) _meshes.push_back(New<Mesh>());
    Mesh& mesh = *_meshes[index];
    const Batch& batch = _batches[index];
    _vertices.clear();
    _uvs.clear();
    _colors.clear();
    _indices.clear();
    for (size_t at = batch.first; at < batch.end; ++at) {
      const CanvasQuads::Vertex& vertex = _quads.vertices[at];
      _vertices.push_back({vertex.position.x, vertex.position.y, 0});
      _uvs.push_back(vertex.uv);
      _colors.push_back(vertex.color);
    }
    for (int quad = 0; quad < static_cast<int>(batch.end - batch.first) / 4; ++quad) {
      for (const int corner : {0, 1, 2, 2, 3, 0}) _indices.push_back(quad * 4 + corner);
    }
    mesh.SetVertices(_vertices);
    mesh.SetUvs(_uvs);
    mesh.SetColors(_colors);
    mesh.SetTriangles(_indices);
    _material->SetMainTexture(batch.texture);
    Drawing::DrawOverlay(mesh, *_material);
  }

  Ref<Material> _material;
  CanvasQuads _quads;
  std::vector<Batch> _batches;
  std::vector<Ref<Mesh>> _meshes;
  // Scratch lists.
  std::vector<Vector3> _vertices;
  std::vector<Vector2> _uvs;
  std::vector<Color> _colors;
  std::vector<int> _indices;
};

/// Adds what lies at and below the object, in the order of drawing.
void Visit(const Transform& transform, float alpha, bool blocks, std::vector<Canvas::Shown>& shown) {
  const SceneObject& object = transform.sceneObject();
  if (!object.activeInHierarchy()) return;
  for (const Handle<CanvasGroup>& group : object.GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    alpha *= std::clamp(group->alpha, 0.0F, 1.0F);
    blocks = blocks && group->blocksRaycasts;
  }
  for (const Handle<Graphic>& graphic : object.GetComponents<Graphic>()) {
    if (graphic->isActiveAndEnabled()) shown.push_back({graphic.get(), alpha, blocks && graphic->raycastTarget});
  }
  for (int index = 0; index < transform.childCount(); ++index) Visit(transform.GetChild(index), alpha, blocks, shown);
}

}  // namespace

std::vector<Handle<Canvas>> Canvas::roots() {
  std::vector<Handle<Canvas>>& enabled = Enabled();
  std::erase_if(enabled, [](const Handle<Canvas>& canvas) { return !canvas || !canvas->isActiveAndEnabled(); });
  std::vector<Handle<Canvas>> roots;
  std::ranges::copy_if(enabled, std::back_inserter(roots),
                       [](const Handle<Canvas>& canvas) { return canvas->isRootCanvas(); });
  std::ranges::stable_sort(roots, {}, [](const Handle<Canvas>& canvas) { return canvas->sortingOrder; });
  return roots;
}

float Canvas::scaleFactor() const {
  const Handle<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  return scaler->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

bool Canvas::isRootCanvas() const {
  for (const Transform* above = transform().parentInWalk(); above; above = above->parentInWalk()) {
    const Handle<Canvas> canvas = above->sceneObject().GetComponent<Canvas>();
    if (canvas && canvas->enabled()) return false;
  }
  return true;
}

RectTransform& Canvas::rectTransform() {
  if (!_rect) _rect = sceneObject().GetOrAddComponent<RectTransform>();
  return *_rect;
}

void Canvas::Place() {
  RectTransform& rect = rectTransform();
  rect._isPlacedByCanvas = isRootCanvas();
  if (!rect._isPlacedByCanvas) return;

  const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const float scale = scaleFactor();
  Transform& own = transform();
  const Vector3 parentScale = own.parentInWalk() ? own.parentInWalk()->worldScale() : Vector3{1, 1, 1};
  const Vector3 localScale{scale / parentScale.x, scale / parentScale.y, scale / parentScale.z};
  if (!IsNear(own.localScale(), localScale)) own.SetLocalScale(localScale);
  if (own.rotation() != Quaternion{}) own.SetRotation({});
  const Vector2 pivot = screen * rect.pivot();
  if (!IsNear(own.position(), {pivot.x, pivot.y, 0})) own.SetPosition({pivot.x, pivot.y, 0});

  if (rect.anchorMin() != rect.anchorMax()) rect.SetAnchorMax(rect.anchorMin());
  const Vector2 size = screen * (1 / scale);
  if (!IsNear({rect.sizeDelta().x, rect.sizeDelta().y, 0}, {size.x, size.y, 0})) rect.SetSizeDelta(size);
}

const std::vector<Canvas::Shown>& Canvas::Gather() {
  _shown.clear();
  float alpha = 1;
  bool blocks = true;
  for (const Transform* above = transform().parentInWalk(); above; above = above->parentInWalk()) {
    for (const Handle<CanvasGroup>& group : above->sceneObject().GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      alpha *= std::clamp(group->alpha, 0.0F, 1.0F);
      blocks = blocks && group->blocksRaycasts;
    }
  }
  Visit(transform(), alpha, blocks, _shown);
  return _shown;
}

void Canvas::OnCreate() {
  rectTransform();
  EventSystem::instance();
  Singleton<CanvasPainter>();
}

void Canvas::OnEnable() {
  Enabled().push_back(this);
  Place();
}

void Canvas::OnDisable() { std::erase(Enabled(), Handle<Canvas>(this)); }

}  // namespace motte::inline host
