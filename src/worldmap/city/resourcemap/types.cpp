/*
 * Describes the resource map's components to the `Types` registry, pairing name strings with
 * member pointers. The described fields are mostly working state that the components fill in
 * themselves, beside a few inputs that they expect to be given.
 */
#include "host/core/Describe.h"
#include "host/physics/BoxCollider.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "worldmap/city/resourcemap/ResouceMapCloudController.h"
#include "worldmap/city/resourcemap/ResourceMapCameraController.h"
#include "worldmap/city/resourcemap/ResourceMapController.h"
#include "worldmap/city/resourcemap/ResourceMapFogCameraController.h"

namespace motte {

// Nothing is read from a live component here, so the map's scene need not be loaded.
void DescribeWorldmapCityResourcemap(Types& types) {
  // The handlers for press, drag and camera movement are private and have no entries;
  // `ResetSlowData` is the one method that can be called by name. The four limits are ordinary
  // fields read at every move, so a new value takes effect at the next drag or glide step. The
  // name strings repeat the members' spelling, "offestX" included, and have to change together
  // with whatever looks them up.
  types.Class<ResourceMapController, Component>("ResourceMapController")
      .Method("ResetSlowData", &ResourceMapController::ResetSlowData)
      .Field("mainCamera", &ResourceMapController::mainCamera, kScriptStored)
      .Field("bgQuad", &ResourceMapController::bgQuad, kScriptStored)
      .Field("isPressed", &ResourceMapController::isPressed, kScriptStored)
      .Field("lastPosition", &ResourceMapController::lastPosition, kScriptStored)
      .Field("lastMoveTime", &ResourceMapController::lastMoveTime, kScriptStored)
      .Field("isStartSlow", &ResourceMapController::isStartSlow, kScriptStored)
      .Field("slowAllTime", &ResourceMapController::slowAllTime, kScriptStored)
      .Field("offestX", &ResourceMapController::offestX, kScriptStored)
      .Field("offestY", &ResourceMapController::offestY, kScriptStored)
      .Field("cameraPos", &ResourceMapController::cameraPos, kScriptStored)
      .Field("initPos", &ResourceMapController::initPos, kScriptStored)
      .Field("minX", &ResourceMapController::minX, kScriptStored)
      .Field("maxX", &ResourceMapController::maxX, kScriptStored)
      .Field("minY", &ResourceMapController::minY, kScriptStored)
      .Field("maxY", &ResourceMapController::maxY, kScriptStored);

  // `render` is overwritten on the first frame by the object's own renderer, so a value stored
  // earlier does not last. The drift speed is a constant of the implementation and cannot be
  // reached from here.
  types.Class<ResouceMapCloudController, Component>("ResouceMapCloudController")
      .Field("render", &ResouceMapCloudController::render, kScriptStored);

  // The class adds no members, so `material` is inherited; it is described on this class, under
  // the derived name.
  types.Class<ResourceMapFogCameraController, FogCameraController>("ResourceMapFogCameraController")
      .Field("material", &ResourceMapFogCameraController::material, kScriptStored);

  // `groundPlane` is an input that the component never looks up, so it has to be set before the
  // first frame. The points and the size are results, written once at that time.
  types.Class<ResourceMapCameraController, Component>("ResourceMapCameraController")
      .Field("groundPlane", &ResourceMapCameraController::groundPlane, kScriptStored)
      .Field("v1", &ResourceMapCameraController::v1, kScriptStored)
      .Field("v2", &ResourceMapCameraController::v2, kScriptStored)
      .Field("v3", &ResourceMapCameraController::v3, kScriptStored)
      .Field("v4", &ResourceMapCameraController::v4, kScriptStored)
      .Field("width", &ResourceMapCameraController::width, kScriptStored)
      .Field("height", &ResourceMapCameraController::height, kScriptStored);
}

}  // namespace motte
