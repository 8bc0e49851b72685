/*
 * Fills the mesh of its object once, when the first frame comes.
 */
#include "worldmap/quads/TestScript.h"

#include "host/render/MeshHolder.h"
#include "host/scene/SceneObject.h"

namespace motte {

void TestScript::OnFirstFrame() {
  const Handle<MeshHolder> holder = sceneObject().GetOrAddComponent<MeshHolder>();
  Mesh& mesh = *holder->mesh();
  mesh.SetVertices({{0, 0.5F, 0}, {0, -0.5F, 0}, {1, 0.5F, 0}, {1, -0.5F, 0}});
  mesh.SetUvs({{0, 2}, {0, 0}, {2, 2}, {2, 0}});
  // Both triangles run clockwise, so the two halves face the same side.
  mesh.SetTriangles({1, 2, 3, 2, 1, 0});
}

}  // namespace motte
