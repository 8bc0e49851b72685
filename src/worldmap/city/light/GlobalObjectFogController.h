#pragma once

#include <vector>

#include "worldmap/city/light/FogSettings.h"

namespace motte::inline host {
class Camera;
}  // namespace motte::inline host

namespace motte {

class ObjectFogController;

/// The one fog of a scene. It tints its camera's background with the fog colour, and writes its settings into every
/// registered fogged object that asks to be overridden.
class GlobalObjectFogController : public FogSettings {
 public:
  GlobalObjectFogController();

  /// Whether there is an instance and it is enabled.
  static bool Exists();
  /// Lists a fogged object once; nothing without an instance.
  static void AddFogController(Handle<ObjectFogController> controller);
  static void RemoveFogController(const Handle<ObjectFogController>& controller);

  /// The first enabled one; it stays after it is disabled, until it is destroyed.
  static inline Handle<GlobalObjectFogController> instance;

  std::vector<Handle<ObjectFogController>> controllers;
  /// The main camera, else any camera, found when enabled.
  Handle<Camera> cam;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnFrame() override;
};

}  // namespace motte
