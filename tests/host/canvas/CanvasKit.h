#pragma once

#include "host/canvas/Canvas.h"
#include "host/canvas/CanvasImage.h"
#include "host/canvas/CanvasScaler.h"
#include "host/canvas/RectTransform.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::test {

/// A root canvas, one unit a pixel unless a scaler says otherwise.
inline Handle<Canvas> MakeCanvas(int sortingOrder = 0) {
  const Handle<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

/// A rectangle over `area` of its parent's, counted from the parent's bottom left.
inline Handle<RectTransform> AddRect(Component& parent, Rect area, std::string name = "Rect") {
  const Handle<SceneObject> object = SceneObject::Create(std::move(name), parent.transform());
  const Handle<RectTransform> rect = object->AddComponent<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta(area.size());
  rect->SetAnchoredPosition({area.x, area.y});
  return rect;
}

inline Handle<CanvasImage> AddImage(Component& parent, Rect area, Color color, std::string name = "Image") {
  const Handle<CanvasImage> image = AddRect(parent, area, std::move(name))->sceneObject().AddComponent<CanvasImage>();
  image->color = color;
  return image;
}

}  // namespace motte::test
