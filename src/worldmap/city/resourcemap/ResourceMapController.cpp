/*
 * Moves the main camera by dragging and lets it glide after release. Events from the background
 * quad set the state: a press stops a glide, a drag computes the step, and a release decides
 * whether `OnFrame` carries on. Drag and glide share `offestX` and `offestY`, and both move the
 * camera through `MoveCamera`, which keeps it within the limits.
 */
#include "worldmap/city/resourcemap/ResourceMapController.h"

#include <algorithm>

#include "host/input/Input.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "ui/toolkit/events/UIEventListener.h"

namespace motte {
namespace {

constexpr float kGlideSeconds = 2;
/// A release this long after the last drag step, or sooner, glides.
constexpr float kGlideWithin = 1;
/// World units per pixel and second of dragging.
constexpr float kDragScale = 0.25F;
/// The part of the move that each frame of the glide takes away.
constexpr float kGlideDecay = 0.1F;

Vector3 PointerPosition() {
  const Vector2 pointer = Input::pointerPosition();
  return {pointer.x, pointer.y, 0};
}

}  // namespace

void ResourceMapController::OnFirstFrame() {
  mainCamera = SceneObject::FindWithTag("MainCamera");
  const Handle<Transform> quad = transform().Find("BgQuad");
  bgQuad = quad ? Handle<SceneObject>(quad->sceneObject()) : nullptr;
  if (mainCamera) cameraPos = initPos = mainCamera->transform().localPosition();
  // Without the quad there is nothing to listen to, so the camera stays still.
  if (!bgQuad) return;
  UIEventListener& listener = UIEventListener::Add(*bgQuad, Value(Handle<SceneObject>(sceneObject())));
  listener.addDrag = {this, [this](const Value&, Handle<SceneObject>, Vector2) { OnDrag(); }};
  listener.addClick = {this, [](const Value&, Handle<SceneObject>) {}};
  listener.addPress = {this, [this](const Value&, Handle<SceneObject>, bool pressed) { OnPress(pressed); }};
}

void ResourceMapController::OnPress(bool pressed) {
  isPressed = pressed;
  if (pressed) {
    // The first drag step is measured from this press and not from where the previous drag ended.
    lastPosition = PointerPosition();
    slowAllTime = kGlideSeconds;
    isStartSlow = false;
    return;
  }
  // With the last drag step at 10.0 seconds, a release at 10.8 glides and one at 11.5 does not. A
  // `lastMoveTime` of 0 means that no drag has happened yet; the glide then runs with zero
  // offsets.
  isStartSlow = lastMoveTime <= 0 || Clock::time() - lastMoveTime <= kGlideWithin;
}

void ResourceMapController::OnDrag() {
  const Vector3 pointer = PointerPosition();
  // Old minus new moves the camera against the pointer. A pointer going 40 pixels left in a frame
  // of 0.02 seconds gives 40 × 0.02 × 0.25 = 0.2 units to the right.
  offestX = (lastPosition.x - pointer.x) * Clock::deltaTime() * kDragScale;
  offestY = (lastPosition.y - pointer.y) * Clock::deltaTime() * kDragScale;
  lastPosition = pointer;
  lastMoveTime = Clock::time();
  slowAllTime = kGlideSeconds;
  isStartSlow = false;
  MoveCamera();
}

void ResourceMapController::OnFrame() {
  if (!isStartSlow) return;
  if (slowAllTime <= 0) {
    ResetSlowData();
    return;
  }
  slowAllTime -= Clock::deltaTime();
  // Each frame keeps nine tenths of the step: 0.2 becomes 0.18, then 0.162. The decay goes by
  // frames, while the glide's length goes by game time.
  offestX = Lerp(offestX, 0.0F, kGlideDecay);
  offestY = Lerp(offestY, 0.0F, kGlideDecay);
  MoveCamera();
}

void ResourceMapController::MoveCamera() {
  if (!mainCamera) return;
  Transform& camera = mainCamera->transform();
  cameraPos = camera.localPosition() + Vector3{offestX, offestY, 0};
  // At x 21.7, a step of 0.2 would reach 21.9 and is held at 21.8.
  cameraPos.x = std::max(minX, std::min(cameraPos.x, maxX));
  cameraPos.y = std::max(minY, std::min(cameraPos.y, maxY));
  camera.SetLocalPosition(cameraPos);
}

// The offsets are kept; with `isStartSlow` false they no longer move the camera.
void ResourceMapController::ResetSlowData() {
  isStartSlow = false;
  slowAllTime = kGlideSeconds;
}

}  // namespace motte
