/*
 * Measures UI content, and works out corrections and spring steps for moving it. `WidgetBounds`
 * walks the tree below an object with a `BoundsCollector`, which turns world corners into the
 * target space and grows one box around them. The other functions are plain arithmetic that keeps
 * no state between calls.
 */
#include "ui/toolkit/widgets/UIMaths.h"

#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {
namespace {

/// Springs are defined by what they do in one millisecond.
constexpr float kSpringSteps = 1000;

struct BoundsCollector {
  void Add(const UIRect& rect) {
    // A rect that is scaled to nothing takes no room.
    const Vector3 scale = rect.transform().worldScale();
    if (scale.x == 0 && scale.y == 0) return;
    for (const Vector3 corner : rect.worldCorners()) {
      const Vector3 point = toSpace.TransformPoint(corner);
      // The box starts at the first corner, since one that started empty at the origin would
      // always include the origin.
      if (!bounds) bounds = Bounds{point, {}};
      bounds->Encapsulate(point);
    }
  }

  void Visit(const Transform& node, bool isTop) {
    if (inactive == Inactive::Skip && !node.sceneObject().activeSelf()) return;
    const Handle<UIPanel> panel = isTop ? nullptr : node.GetComponent<UIPanel>();
    // A clipping panel's region stands for everything below it, so the walk ends here. The top
    // object's own panel is ignored, which lets the content of a clipped view be measured in full.
    if (panel && panel->enabled() && panel->clipping != UIPanel::Clipping::None) return Add(*panel);
    if (const auto widget = node.GetComponent<UIWidget>(); widget && widget->enabled()) Add(*widget);
    for (int i = 0; i < node.childCount(); ++i) Visit(node.GetChild(i), false);
  }

  Matrix4 toSpace;
  Inactive inactive;
  std::optional<Bounds> bounds;
};

float ConstrainSpan(float min, float max, float areaMin, float areaMax) {
  const float toLowEdge = areaMin - min;
  const float toHighEdge = areaMax - max;
  // A box from 20 to 140 in an area from 0 to 100 has the limits -40 and -20, and moves by -20 to
  // cover it. When 0 lies between the limits, the box stays.
  return std::clamp(0.0F, std::min(toLowEdge, toHighEdge), std::max(toLowEdge, toHighEdge));
}

}  // namespace

Bounds UIMaths::WidgetBounds(const Transform& relativeTo, const Transform& content, Inactive inactive) {
  BoundsCollector collector{relativeTo.worldToLocal(), inactive};
  collector.Visit(content, true);
  return collector.bounds.value_or(Bounds{});
}

Vector2 UIMaths::ConstrainRect(Vector2 min, Vector2 max, Vector2 areaMin, Vector2 areaMax) {
  return {ConstrainSpan(min.x, max.x, areaMin.x, areaMax.x), ConstrainSpan(min.y, max.y, areaMin.y, areaMax.y)};
}

float UIMaths::SpringFactor(float strength, float seconds) {
  // What remains of the way shrinks by the same ratio each millisecond, so two short steps equal
  // one long one. Strength 10 over 0.1 seconds gives 1 - 0.99^100, about 0.63. Times above one
  // second count as one.
  return 1 - std::pow(Clamp01(1 - strength / kSpringSteps), std::clamp(seconds, 0.0F, 1.0F) * kSpringSteps);
}

}  // namespace motte
