#pragma once

#include <vector>

#include "host/core/Maths.h"
#include "host/render/gl/GlName.h"

namespace motte::inline host {

/// What the instances of one instanced draw differ in, as texels of four floats that the shader fetches: instance i's
/// texels follow those of instance i - 1, row after row across a texture `kWidth` texels wide. It lasts from frame to
/// frame and sends only what changed. Needs the context.
class InstanceData {
 public:
  static constexpr int kWidth = 1024;

  /// To be filled for the next draw: `instances` × `texelsEach` texels.
  std::vector<Vector4>& Begin(int instances, int texelsEach);
  /// Sends what changed since the last draw, and leaves it bound to the active texture unit.
  void Bind();

 private:
  GlName _gl;
  int _rows = 0;
  std::vector<Vector4> _texels, _sent;
};

}  // namespace motte::inline host
