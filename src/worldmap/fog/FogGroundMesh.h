#pragma once

#include <vector>

#include "host/core/Maths.h"
#include "host/scene/Component.h"

namespace motte::inline host {
class MeshHolder;
}  // namespace motte::inline host

namespace motte {

/// Ground fog: a grid of `colCount` × `rowCount` square cells in the horizontal plane, from its object's origin
/// towards +x and +z, that ripples in rings around a centre drifting to and fro along x. The red of its vertex
/// colours fades in over the first two rows. It takes the mesh of its object's `MeshHolder`, when it starts with one,
/// and moves by a fixed step each frame.
class FogGroundMesh : public Component {
 public:
  /// World units.
  int cellSize = 1;
  int rowCount = 5;
  int colCount = 5;
  /// The highest a vertex rises.
  float waveHeight = 0.25F;
  /// Radians of the wave per world unit from the centre.
  float waveMulti = 2;
  /// Radians a frame.
  float waveStep = 0.02F;
  /// World units a frame.
  float apSpeed = 0.03F;
  /// +1 or -1: where the centre drifts along x.
  int apDir = 1;
  /// The wave's centre: x and z of the grid.
  Vector2 currPt;
  /// The wave's phase, in radians.
  float kk = 0;
  bool meshInitialized = false;

 protected:
  void OnFirstFrame() override;

 private:
  void OnFrame() override;

  Handle<MeshHolder> _meshHolder;
  std::vector<Vector3> _vertices;
};

}  // namespace motte
