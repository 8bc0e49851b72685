#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {
class BoxCollider;
}  // namespace motte::inline host

namespace motte {

/// Finds, at start, the area of the ground that the main camera sees: the points of `groundPlane` under the four
/// corners of the screen. It is a tool for developers: this build has no debug lines to draw its edges with.
class ResourceMapCameraController : public Component {
 public:
  Handle<BoxCollider> groundPlane;
  /// World points under the screen's corners (0, 0), (width, 0), (0, height) and (width, height); zero for a corner
  /// whose ray misses the ground within 1000 units.
  Vector3 v1;
  Vector3 v2;
  Vector3 v3;
  Vector3 v4;
  /// The main camera's size at start, pixels.
  int width = 0;
  int height = 0;

 protected:
  void OnFirstFrame() override;
};

}  // namespace motte
