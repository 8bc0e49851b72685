/*
 * Appends quads corner by corner, and gives each graphic the rectangle that it is hit-tested
 * against.
 */
#include "host/canvas/Graphic.h"

#include "host/canvas/RectTransform.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {

void CanvasQuads::Add(Rect area, Rect uvArea, Color color) {
  // An area at (10, 20), 30 wide and 40 high, gives (10, 20), (10, 60), (40, 60), (40, 20).
  for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
    vertices.push_back(
        {Vector2{area.x, area.y} + corner * area.size(), Vector2{uvArea.x, uvArea.y} + corner * uvArea.size(), color});
  }
}

RectTransform& Graphic::rectTransform() {
  if (!_rect) _rect = sceneObject().GetOrAddComponent<RectTransform>();
  return *_rect;
}

bool Graphic::Contains(Vector2 screenPoint) { return rectTransform().Contains(screenPoint); }

void Graphic::OnCreate() { rectTransform(); }

}  // namespace motte::inline host
