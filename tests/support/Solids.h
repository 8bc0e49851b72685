#pragma once

#include "host/core/Maths.h"
#include "host/core/Ref.h"

namespace motte::inline host {
class Mesh;
}

namespace motte::test {

/// A closed box from `min` to `max`: four vertices a face with the face's normal, texture coordinates from 0 to 1
/// across each face, and the fronts of its triangles clockwise seen from outside.
Ref<Mesh> BoxMesh(Vector3 min, Vector3 max);

}  // namespace motte::test
