#pragma once

#include <span>

#include "host/core/Signal.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {

enum class SceneMode { Single, Additive };

/// The scenes that are loaded, by name, and their root objects. Reading a scene file is the work of host/assets.
class Scenes {
 public:
  /// The scene that new roots join: the last one entered in single mode.
  static const std::string& activeName();
  static bool IsLoaded(std::string_view name);
  /// The roots of all scenes, and those kept across loads.
  static std::vector<Handle<SceneObject>> roots();

  /// Makes a scene of dormant trees. In single mode the objects of all other scenes are destroyed first. Every new
  /// object can be found before the first hook runs; `entered` is raised after the last.
  static void Enter(std::string name, SceneMode mode, std::span<const Handle<SceneObject>> dormantRoots);
  /// Destroys the scene's objects at the end of the frame.
  static void Unload(std::string_view name);
  static Signal<const std::string&, SceneMode>& entered();

  /// Destroys every object at once, those kept across loads and the dormant ones too.
  static void DestroyAll();

 private:
  friend class SceneObject;
  friend class Transform;

  /// Dormant roots included.
  static std::vector<Transform*>& rootTransforms();
};

}  // namespace motte::inline host
