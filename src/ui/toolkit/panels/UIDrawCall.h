#pragma once

#include "host/render/Renderer.h"
#include "ui/toolkit/widgets/UIGeometry.h"

namespace motte {

class UIPanel;
class UIWidget;

/// The regions that clip a panel's widgets, as builtin/Shaders/UIWidget.glsl reads them.
struct UIClips {
  /// Regions further out than this many are not applied.
  static constexpr int kMaxCount = 4;

  explicit UIClips(UIPanel& panel);

  int count = 0;
  /// Row k takes a point of the panel to its x, or its y, in region k, whose sides lie at -1 and 1.
  Matrix4 x{{}}, y{{}};
  /// For each region, half its size over its soft border.
  std::array<float, kMaxCount> sharpnessX{1, 1, 1, 1}, sharpnessY{1, 1, 1, 1};
};

/// One mesh for a run of a panel's widgets that have the same paint. Its vertices are in the panel's space.
class UIDrawCall final : public Renderer {
 public:
  /// The widgets must stay enabled until the next `Assign`, or else `Update` must not be called.
  void Assign(std::vector<UIWidget*> widgets);
  /// Takes over what has changed in the widgets. When nothing has, the mesh is left alone.
  void Update(int renderQueue, const UIClips& clips);

 private:
  friend class UIWidget;

  Mesh* shownMesh() override { return _mesh.get(); }
  /// Writes a widget of it over its place in the mesh, which has room for as many quads as it has now.
  void WriteMoved(const UIWidget& widget);

  void UpdateMaterial(int renderQueue, bool isClipped);
  /// Of every widget, when the geometry may have changed in size.
  void WritePositions();
  /// Of every widget, and takes over their repaints.
  void WriteLooks();

  std::vector<UIWidget*> _widgets;
  bool _wasRegrouped = false;
  /// A widget of it has new quads or a new look.
  bool _hasRepaints = false;
  /// Whether a colour of the mesh asks for greys.
  bool _hasGreys = false;
  UIPaint _paint;
  Ref<Material> _material;
  Ref<Mesh> _mesh = New<Mesh>();
};

}  // namespace motte
