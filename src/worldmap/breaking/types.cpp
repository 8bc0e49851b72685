/*
 * Registers four of MeshUtils' static methods with the host under their C++ names; the smaller
 * steps they are built from are not registered.
 */
#include "host/core/Describe.h"
#include "host/scene/SceneObject.h"
#include "worldmap/breaking/MeshUtils.h"

namespace motte {

void DescribeWorldmapBreaking(Types& types) {
  types.Class<MeshUtils>("MeshUtils")
      .StaticMethod("BreakMesh", &MeshUtils::BreakMesh)
      .StaticMethod("BreakMeshConnectData", &MeshUtils::BreakMeshConnectData)
      .StaticMethod("BreakMeshConnectMesh", &MeshUtils::BreakMeshConnectMesh)
      .StaticMethod("ExplosionGameObject", &MeshUtils::ExplosionGameObject);
}

}  // namespace motte
