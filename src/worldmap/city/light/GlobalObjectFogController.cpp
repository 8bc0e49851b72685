/*
 * Keeps a list of fogged objects and, each frame, writes one shared set of settings into those
 * that accept it. Objects enlist and leave through static functions that act on `instance`;
 * enabling claims that place and gathers the objects that were enabled earlier. Disabling empties
 * the list but keeps `instance`, so enabling again has to rebuild the list.
 */
#include "worldmap/city/light/GlobalObjectFogController.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/render/Camera.h"
#include "host/scene/SceneObject.h"
#include "worldmap/city/light/ObjectFogController.h"

namespace motte {

// The fields come from the base, so they are assigned in the body; the switches and wave values
// keep the base's false and zero.
GlobalObjectFogController::GlobalObjectFogController() {
  mainColor = {1, 0, 0, 1};
  fogSimulationSpace = FogSpace::World;
  fogColor = kWhite;
  fogMinimalHeight = -5;
  fogMaximalHeight = 1;
  fogFalloff = 5;
}

bool GlobalObjectFogController::Exists() { return instance && instance->isActiveAndEnabled(); }

void GlobalObjectFogController::AddFogController(Handle<ObjectFogController> controller) {
  // An object turned away for want of an instance is not lost: `OnEnable` searches for it later.
  if (!instance || !controller) return;
  auto& listed = instance->controllers;
  if (std::ranges::find(listed, controller) == listed.end()) listed.push_back(controller);
}

void GlobalObjectFogController::RemoveFogController(const Handle<ObjectFogController>& controller) {
  if (!instance) return;
  std::erase(instance->controllers, controller);
}

void GlobalObjectFogController::OnEnable() {
  // A newcomer gives way only to an enabled instance; it takes the place of a disabled one.
  if (instance && instance.get() != this && instance->isActiveAndEnabled()) {
    DestroyNow();
    return;
  }
  // This has to come before the loop, since `AddFogController` adds to whatever `instance` names.
  instance = this;
  for (const Handle<ObjectFogController>& each : SceneObject::FindComponents<ObjectFogController>()) {
    if (each->isActiveAndEnabled()) AddFogController(each);
  }
  cam = Camera::Main();
  if (!cam) {
    const auto all = Camera::All();
    if (!all.empty()) cam = all.front();
  }
  if (!cam) Log::Error("Can't find camera!");
}

void GlobalObjectFogController::OnDisable() { controllers.clear(); }

void GlobalObjectFogController::OnDestroy() {
  // The comparison matters when a surplus controller destroys itself in `OnEnable`: the working
  // instance must stay.
  if (instance.get() == this) instance = {};
}

void GlobalObjectFogController::OnFrame() {
  std::erase_if(controllers, [](const Handle<ObjectFogController>& each) { return !each; });
  // With no fogged objects listed, the camera's clear mode and background are left alone.
  if (controllers.empty()) return;
  if (cam) {
    cam->clear = CameraClear::Color;
    if (cam->backgroundColor != fogColor) cam->backgroundColor = fogColor;
  }
  // A copy, since an object may leave the list while its block is written.
  for (const Handle<ObjectFogController>& each : std::vector(controllers)) {
    if (each && each->overridedFromGlobalController) each->Apply(*this);
  }
}

}  // namespace motte
