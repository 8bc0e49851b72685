/*
 * Describes the fog components to the type registry, giving each one its base class and the fields
 * that can be set from outside. What the components work out for themselves while running is left
 * out.
 */
#include "host/core/Describe.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "worldmap/fog/FogCameraController.h"
#include "worldmap/fog/FogElementSetting.h"
#include "worldmap/fog/FogFollowCamera.h"
#include "worldmap/fog/FogGroundMesh.h"
#include "worldmap/fog/WorldMapFogController.h"

namespace motte {

void DescribeWorldmapFog(Types& types) {
  // delayTime goes through its setter, so that assigning it also restarts the countdown in
  // currDelay.
  types.Class<FogElementSetting, ThreadMonoBehavior>("FogElementSetting")
      .Method("CustomUpdate", &FogElementSetting::CustomUpdate)
      .Field("mValue", &FogElementSetting::mValue, kScriptStored)
      .Property("delayTime", &FogElementSetting::delayTime, &FogElementSetting::SetDelayTime, kScriptStored);

  // The holder, the renderer and the mesh are not listed, since OnCreate fills them in.
  types.Class<WorldMapFogController, Component>("WorldMapFogController")
      .Field("worldCamera", &WorldMapFogController::worldCamera, kScriptStored)
      .Field("fogMaterial", &WorldMapFogController::fogMaterial, kStored);

  // CustomUpdate is not listed as a method here, as it is for FogElementSetting.
  types.Class<FogFollowCamera, ThreadMonoBehavior>("FogFollowCamera")
      .Unlisted()
      .Field("FollowCamera", &FogFollowCamera::FollowCamera, kStored)
      .Field("zOffset", &FogFollowCamera::zOffset, kStored);

  types.Class<FogCameraController, Component>("FogCameraController")
      .Unlisted()
      .Field("material", &FogCameraController::material, kStored);

  // The centre and its direction are listed, so a ripple can start anywhere along its path; the
  // phase kk is not, and starts at 0.
  types.Class<FogGroundMesh, Component>("FogGroundMesh")
      .Unlisted()
      .Field("cellSize", &FogGroundMesh::cellSize, kStored)
      .Field("rowCount", &FogGroundMesh::rowCount, kStored)
      .Field("colCount", &FogGroundMesh::colCount, kStored)
      .Field("waveHeight", &FogGroundMesh::waveHeight, kStored)
      .Field("waveMulti", &FogGroundMesh::waveMulti, kStored)
      .Field("waveStep", &FogGroundMesh::waveStep, kStored)
      .Field("apSpeed", &FogGroundMesh::apSpeed, kStored)
      .Field("apDir", &FogGroundMesh::apDir, kStored)
      .Field("currPt", &FogGroundMesh::currPt, kStored);
}

}  // namespace motte
