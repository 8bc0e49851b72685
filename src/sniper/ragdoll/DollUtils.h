#pragma once

#include <vector>

#include "host/scene/Component.h"

namespace motte {

/// Helps set a ragdoll up: makes its bodies heavier, and copies components from a model's bones to another's.
class DollUtils : public Component {
 public:
  /// Triples the mass of every active rigid body on its object and below.
  void Run();
  /// Gives `destination` a component of the type of `component`, adding one when it has none, with every member that
  /// can be read and written copied over but "name" and "connectedBody"; gives that component. Throws `Error` for a
  /// transform, which every object has.
  Handle<Component> CopyComponent(Handle<Component> component, Handle<SceneObject> destination) const;

  Handle<SceneObject> Model;
  std::vector<Handle<SceneObject>> TargetList;
};

}  // namespace motte
