/*
 * Places each layer afresh from its rest position every frame, so errors do not add up: an object
 * 4 units to the right with a rate of 0.5 puts the layer 2 to the right.
 */
#include "worldmap/city/scenefx/BackgroundMoveForCamera.h"

#include "host/scene/Transform.h"

namespace motte {
namespace {

void Place(const Handle<Transform>& layer, Vector3 rest, Vector2 rate, Vector3 moved) {
  if (layer) layer->SetPosition(rest + Vector3{moved.x * rate.x, moved.y * rate.y, moved.z});
}

}  // namespace

void BackgroundMoveForCamera::OnFrame() {
  const Vector3 moved = transform().position() - cameraSourcePosition;
  Place(background1, sourcePosition1, moveRate1, moved);
  Place(background2, sourcePosition2, moveRate2, moved);
}

}  // namespace motte
