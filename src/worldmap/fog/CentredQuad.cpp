/*
 * Fills a mesh with four corners half the size away from the origin, joined by two triangles.
 */
#include "worldmap/fog/CentredQuad.h"

#include "host/render/Mesh.h"

namespace motte {

void SetCentredQuad(Mesh& mesh, float width, float height) {
  const float x = width / 2, y = height / 2;
  mesh.SetVertices({{-x, y, 0}, {-x, -y, 0}, {x, y, 0}, {x, -y, 0}});
  mesh.SetUvs({{0, 1}, {0, 0}, {1, 1}, {1, 0}});
  mesh.SetTriangles({1, 2, 3, 2, 1, 0});
}

}  // namespace motte
